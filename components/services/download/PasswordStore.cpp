/*
 * Keeps passwords in the desktop's Secret Service through libsecret, which is loaded at run time
 * so that the program also starts where the library is absent. Each store method first fetches the
 * shared function table and answers false if it is incomplete. Entries are found by the schema
 * plus two attributes, the caller's key and a fixed name, so storing, looking up and removing must
 * pass the same pair. PasswordStore hands out this implementation unless SetPasswordStore has put
 * another in its place.
 */
#include "components/services/download/PasswordStore.h"
#include "platform/Module.h"
#include <atomic>
#include <libsecret/secret.h>

namespace {

// libsecret and the GIO stack it needs, loaded when a password is first asked for. Without the
// library no service is available.
struct SecretCalls {
    // The header supplies just the types here; calling a libsecret or GLib function by name
    // instead of through this table would bring back a link-time dependency.
    decltype(&secret_service_get_sync) serviceGet = nullptr;
    decltype(&secret_value_new) valueNew = nullptr;
    decltype(&secret_value_get) valueGet = nullptr;
    decltype(&secret_value_unref) valueUnref = nullptr;
    decltype(&secret_password_store_binary_sync) store = nullptr;
    decltype(&secret_password_lookup_binary_sync) lookup = nullptr;
    decltype(&secret_password_clear_sync) clear = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    bool loaded = false;
};

const SecretCalls& Secret() {
    // Initialised once, on the first call from any thread. A failed load is remembered too, so the
    // library is not tried again while the process runs.
    static const SecretCalls calls = [] {
        SecretCalls c;
        const HMODULE library = LoadLibrary("libsecret-1.so.0");
        // One missing function leaves loaded false, so no method ever calls through a null
        // pointer.
        c.loaded = GetProcAddress(library, "secret_service_get_sync", c.serviceGet) &&
                   GetProcAddress(library, "secret_value_new", c.valueNew) &&
                   GetProcAddress(library, "secret_value_get", c.valueGet) &&
                   GetProcAddress(library, "secret_value_unref", c.valueUnref) &&
                   GetProcAddress(library, "secret_password_store_binary_sync", c.store) &&
                   GetProcAddress(library, "secret_password_lookup_binary_sync", c.lookup) &&
                   GetProcAddress(library, "secret_password_clear_sync", c.clear) &&
                   GetProcAddress(library, "g_error_free", c.errorFree) &&
                   GetProcAddress(library, "g_object_unref", c.objectUnref);
        return c;
    }();
    return calls;
}

// Passwords of the suite's settings files: one per file and key.
const SecretSchema* Schema() {
    // The entry with a null name ends the attribute list. Changing the schema name or the
    // attributes would leave passwords stored earlier unfound.
    static const SecretSchema schema = {"org.zov.Settings",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"file", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

const char kKeyName[] = "password";

class CSecretServiceStore : public IPasswordStore {
public:
    bool Available() override {
        const SecretCalls& s = Secret();
        if (!s.loaded)
            return false;
        // GLib wants the error pointer null before the call; once set, it belongs to the caller
        // and has to be freed.
        GError* error = nullptr;
        // Opening a session talks to the service itself, so a bus without one answers no.
        SecretService* service = s.serviceGet(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        if (error)
            s.errorFree(error);
        if (!service)
            return false;
        // The call returned a reference of our own; only the fact that it succeeded matters here.
        s.objectUnref(service);
        return true;
    }

    bool Store(const std::string& key, const std::string& secret) override {
        const SecretCalls& s = Secret();
        if (!s.loaded)
            return false;
        GError* error = nullptr;
        // The length is passed along, so the secret may hold any bytes, zeros included.
        SecretValue* value = s.valueNew(secret.data(), gssize(secret.size()), "application/octet-stream");
        // Attributes go in as name and value pairs closed by nullptr. An entry with the same pairs
        // is updated, not doubled.
        const gboolean stored = s.store(Schema(), SECRET_COLLECTION_DEFAULT, "Zov proxy password", value,
                                        nullptr, &error, "file", key.c_str(), "key", kKeyName, nullptr);
        s.valueUnref(value);
        if (error)
            s.errorFree(error);
        return stored;
    }

    bool Lookup(const std::string& key, std::string* secret) override {
        const SecretCalls& s = Secret();
        if (!s.loaded)
            return false;
        GError* error = nullptr;
        SecretValue* value =
            s.lookup(Schema(), nullptr, &error, "file", key.c_str(), "key", kKeyName, nullptr);
        if (error)
            s.errorFree(error);
        // Null means either an error or no such entry; the caller's string is left untouched in
        // both cases.
        if (!value)
            return false;
        gsize length = 0;
        const gchar* bytes = s.valueGet(value, &length);
        // The bytes belong to value, so they are copied before it is released.
        secret->assign(bytes ? bytes : "", bytes ? length : 0);
        s.valueUnref(value);
        return true;
    }

    bool Remove(const std::string& key) override {
        const SecretCalls& s = Secret();
        if (!s.loaded)
            return false;
        GError* error = nullptr;
        s.clear(Schema(), nullptr, &error, "file", key.c_str(), "key", kKeyName, nullptr);
        // The return value of clear tells whether something was deleted. Removing a password that
        // was never stored is no error, so the error decides instead.
        const bool ok = !error;
        if (error)
            s.errorFree(error);
        return ok;
    }
};

// Not owned: whoever sets a store keeps it alive while it is in use.
std::atomic<IPasswordStore*> g_store{nullptr};

} // namespace

IPasswordStore& PasswordStore() {
    static CSecretServiceStore secretService;
    IPasswordStore* set = g_store.load();
    return set ? *set : secretService;
}

// The exchange is one atomic step, and passing its result back in later restores the former state,
// null standing for the Secret Service.
IPasswordStore* SetPasswordStore(IPasswordStore* store) {
    return g_store.exchange(store);
}
