#pragma once
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

// While alive, the C library speaks Chinese in UTF-8 (strerror, the loader, the standard library's
// exceptions), as on a Chinese desktop: the locale C.UTF-8 with the message language zh_CN.
// Available() is false where the system has no such translations.
class ChineseSystemTexts {
public:
    ChineseSystemTexts() {
        if (const char* language = std::getenv("LANGUAGE"))
            language_ = language, hadLanguage_ = true;
        if (const char* locale = std::setlocale(LC_ALL, nullptr))
            locale_ = locale;
        ::setenv("LANGUAGE", "zh_CN", 1);
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    ~ChineseSystemTexts() {
        if (hadLanguage_)
            ::setenv("LANGUAGE", language_.c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
        std::setlocale(LC_ALL, locale_.c_str());
    }
    ChineseSystemTexts(const ChineseSystemTexts&) = delete;
    ChineseSystemTexts& operator=(const ChineseSystemTexts&) = delete;

    static bool Available() { return static_cast<unsigned char>(std::strerror(EACCES)[0]) >= 0x80; }

private:
    std::string language_, locale_;
    bool hadLanguage_ = false;
};
