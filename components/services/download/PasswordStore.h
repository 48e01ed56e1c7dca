#pragma once
#include <string>

// Where stored passwords go: the desktop's Secret Service where one runs. Keys name what the
// password belongs to (the settings file it would otherwise be in); secrets are bytes.
class IPasswordStore {
public:
    virtual ~IPasswordStore() = default;
    // A service that keeps secrets answers now.
    virtual bool Available() = 0;
    virtual bool Store(const std::string& key, const std::string& secret) = 0;
    // True and the secret when one is kept under key.
    virtual bool Lookup(const std::string& key, std::string* secret) = 0;
    virtual bool Remove(const std::string& key) = 0;
};

// The store in use: the Secret Service (through libsecret) unless another was set.
IPasswordStore& PasswordStore();
// Sets the store in use (nullptr: the Secret Service again); returns the one before.
IPasswordStore* SetPasswordStore(IPasswordStore* store);
