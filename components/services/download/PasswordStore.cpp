#include "components/services/download/PasswordStore.h"
#include <atomic>
#include <libsecret/secret.h>

namespace {

// Passwords of the suite's settings files: one per file and key.
const SecretSchema* Schema() {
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
        GError* error = nullptr;
        // Opening a session talks to the service itself, so a bus without one answers no.
        SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        if (error)
            g_error_free(error);
        if (!service)
            return false;
        g_object_unref(service);
        return true;
    }

    bool Store(const std::string& key, const std::string& secret) override {
        GError* error = nullptr;
        SecretValue* value =
            secret_value_new(secret.data(), gssize(secret.size()), "application/octet-stream");
        const gboolean stored = secret_password_store_binary_sync(
            Schema(), SECRET_COLLECTION_DEFAULT, "Zov proxy password", value, nullptr, &error, "file",
            key.c_str(), "key", kKeyName, nullptr);
        secret_value_unref(value);
        if (error)
            g_error_free(error);
        return stored;
    }

    bool Lookup(const std::string& key, std::string* secret) override {
        GError* error = nullptr;
        SecretValue* value = secret_password_lookup_binary_sync(Schema(), nullptr, &error, "file",
                                                                key.c_str(), "key", kKeyName, nullptr);
        if (error)
            g_error_free(error);
        if (!value)
            return false;
        gsize length = 0;
        const gchar* bytes = secret_value_get(value, &length);
        secret->assign(bytes ? bytes : "", bytes ? length : 0);
        secret_value_unref(value);
        return true;
    }

    bool Remove(const std::string& key) override {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "file", key.c_str(), "key", kKeyName, nullptr);
        const bool ok = !error;
        if (error)
            g_error_free(error);
        return ok;
    }
};

std::atomic<IPasswordStore*> g_store{nullptr};

} // namespace

IPasswordStore& PasswordStore() {
    static CSecretServiceStore secretService;
    IPasswordStore* set = g_store.load();
    return set ? *set : secretService;
}

IPasswordStore* SetPasswordStore(IPasswordStore* store) {
    return g_store.exchange(store);
}
