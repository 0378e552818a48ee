#pragma once
// Text shown to the player: translated terms, short number and time formats.
#include <cstdint>
#include <string>

class TextUtils {
public:
    // The term in the current language, ready to draw (right-to-left text already
    // in display order). No parameter substitution.
    static std::string Loc(const std::string& term);
    // Loc in upper case.
    static std::string LocUpper(const std::string& term);
    // Upper case of UTF-8 text, for Latin, Greek and Cyrillic letters at least.
    static std::string ToUpper(const std::string& text);

    // Short counter text: "999", "1.2K", "3.4M", "5.6B", "7.8T". Negative numbers
    // and the int64 maximum are shown in full.
    static std::string Parse(int64_t num);
    // Seconds as m:ss ("1:15", "60:00"); minutes are not wrapped into hours.
    static std::string SecToTime(int sec);
};
