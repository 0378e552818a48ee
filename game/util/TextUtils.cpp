#include "util/TextUtils.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <limits>

#include "engine/services/Localization.h"
#include "engine/core/Utf8.h"

#if defined(__GLIBC__)
#include <locale.h>
#include <wctype.h>
#endif

std::string TextUtils::Loc(const std::string& term) { return engine::Translate(term, true); }

std::string TextUtils::LocUpper(const std::string& term) { return ToUpper(Loc(term)); }

static char32_t UpperCodePoint(char32_t cp) {
#if defined(__GLIBC__)
    // glibc maps only ASCII in the "C" locale the process starts in; ask a UTF-8
    // locale explicitly instead of changing the process-wide one.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (utf8) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), utf8));
    return cp < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(cp))) : cp;
#else
    // musl (and so Emscripten) maps all of Unicode whatever the locale.
    return static_cast<char32_t>(std::towupper(static_cast<wint_t>(cp)));
#endif
}

// The shortest decimal digits that read back as value, "d.ddde±x" form.
static std::string ShortestScientific(float value) {
    char buf[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

// Adds one unit in the last place of a string of decimal digits.
static void IncrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// value with exactly one decimal ("0.0"), rounded half away from zero on the
// shortest decimal that reads back as the float: 2.55f shows "2.6" although its
// binary value is 2.5499999523.
static std::string FormatOneDecimal(float value) {
    if (!std::isfinite(value)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
        return buf;
    }
    const std::string sci = ShortestScientific(std::fabs(value));
    const size_t e = sci.find('e');
    std::string mantissa;
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') mantissa += sci[i];
    const int exponent = std::atoi(sci.c_str() + e + 1);

    // The digits with the decimal point after the first integerDigits of them.
    std::string digits = mantissa;
    int integerDigits = exponent + 1;
    if (integerDigits < 1) {
        digits.insert(0, static_cast<size_t>(1 - integerDigits), '0');
        integerDigits = 1;
    }
    const size_t roundAt = static_cast<size_t>(integerDigits) + 1;
    if (digits.size() <= roundAt) digits.resize(roundAt + 1, '0');

    std::string kept = digits.substr(0, roundAt);
    if (digits[roundAt] >= '5') IncrementDigits(kept);
    std::string text = kept;
    text.insert(text.size() - 1, 1, '.');
    if (std::signbit(value) && kept.find_first_not_of('0') != std::string::npos) text.insert(text.begin(), '-');
    return text;
}

std::string TextUtils::ToUpper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const engine::Utf8Char c = engine::DecodeUtf8At(text, i);
        if (c.valid) {
            engine::AppendUtf8(out, UpperCodePoint(c.codePoint));
        } else {
            // Not UTF-8: pass the byte through rather than lose it; it still
            // counts as one character.
            out += text[i];
        }
        i += c.bytes;
    }
    return out;
}

std::string TextUtils::Parse(int64_t num) {
    if (num <= 999 || num == std::numeric_limits<int64_t>::max()) return std::to_string(num);
    const float value = static_cast<float>(num);
    if (num <= 999999) return FormatOneDecimal(value / 1000) + "K";
    if (num <= 999999999) return FormatOneDecimal(value / 1000000) + "M";
    if (num <= 999999999999) return FormatOneDecimal(value / 1000000000) + "B";
    // The float nearest a trillion, as the divisor has always been.
    return FormatOneDecimal(value / 999999995904.0f) + "T";
}

std::string TextUtils::SecToTime(int sec) {
    const int minutes = sec / 60;
    const int seconds = sec - 60 * minutes;
    // Negative input keeps the sign on both parts, the way the two-digit seconds
    // format pads "-5" to "-05": -65 -> "-1:-05".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%s%02d", minutes, seconds < 0 ? "-" : "", std::abs(seconds));
    return buf;
}
