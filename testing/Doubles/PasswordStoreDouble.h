/*
 * Replaces the password store in use with one in memory: the constructor installs the object and
 * keeps the store it displaced, which the destructor puts back, so doubles whose lives overlap
 * must end in reverse order.
 */
#pragma once
#include "components/services/download/PasswordStore.h"
#include <map>
#include <string>

// A Secret Service that runs (or not), keeping its secrets in memory; set in use while it lives.
class PasswordStoreDouble : public IPasswordStore {
public:
    explicit PasswordStoreDouble(bool available) : available(available) { m_before = SetPasswordStore(this); }
    ~PasswordStoreDouble() override { SetPasswordStore(m_before); }
    PasswordStoreDouble(const PasswordStoreDouble&) = delete;
    PasswordStoreDouble& operator=(const PasswordStoreDouble&) = delete;

    bool Available() override { return available; }
    bool Store(const std::string& key, const std::string& secret) override {
        if (!available)
            return false;
        kept[key] = secret;
        return true;
    }
    // On failure secret is left as it was.
    bool Lookup(const std::string& key, std::string* secret) override {
        const auto it = kept.find(key);
        if (!available || it == kept.end())
            return false;
        *secret = it->second;
        return true;
    }
    // Erases even while unavailable. The result tells whether the store runs, not whether the key
    // was there.
    bool Remove(const std::string& key) override { return kept.erase(key), available; }

    bool available;
    std::map<std::string, std::string> kept;

private:
    IPasswordStore* m_before = nullptr;
};
