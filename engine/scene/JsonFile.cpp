/*
 * Parses JSON text into a tree kept beside its text, and turns places in that tree back into line
 * and column for messages. ParseJsonText drives the library's parser with a TreeBuilder, which
 * builds the tree and records the byte and reason of a failure, and ParseErrorLine makes one line
 * of these. Errors found after parsing go from FailAt through JsonFile::Where to a Locator, which
 * walks the text again along the path. No positions are stored in the tree, so the cost of that
 * second walk falls on the error path alone.
 */
#include "engine/scene/JsonFile.h"

#include <cstring>
#include <string_view>

#include "engine/core/TextFile.h"

namespace engine {

namespace {

// 1-based line and byte column of a 0-based offset.
std::string LineColumn(std::string_view text, size_t offset) {
    // An offset past the end is pulled back to the position just behind the last byte, which also
    // keeps the loop inside the text.
    if (offset > text.size()) offset = text.size();
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

// Walks text that the parser has already accepted, so it can be lenient: it
// only has to find where a value starts, not to validate.
class Locator {
public:
    explicit Locator(std::string_view text) : s(text) {
        // The parser accepts a UTF-8 byte order mark, so the walk has to step over it to reach the
        // first value.
        if (s.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    }

    // Between steps `i` stands at the start of the value reached so far, and `found` changes only
    // when a step succeeds; a step that fails therefore leaves the deepest place that exists. The
    // walk uses up `i`, so a Locator serves a single Find.
    size_t Find(const JsonPath& at) {
        SkipSpace();
        size_t found = i;
        for (const JsonStep& step : at) {
            if (!(step.index >= 0 ? EnterElement(step.index, found) : EnterMember(step.key, found))) break;
        }
        return found;
    }

private:
    // The '\0' at the end of the text matches none of the characters the callers look for, so they
    // need no bounds check of their own.
    char Peek() const { return i < s.size() ? s[i] : '\0'; }
    void SkipSpace() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    // A backslash takes the byte after it along, so an escaped quote does not end the string.
    void SkipString() {
        ++i;  // opening quote
        while (i < s.size() && s[i] != '"') i += s[i] == '\\' ? 2 : 1;
        ++i;
    }
    void SkipValue() {
        const char c = Peek();
        if (c == '"') {
            SkipString();
        } else if (c == '{' || c == '[') {
            // Braces and brackets share one counter, as accepted text pairs them correctly. In
            // [1,{"a":"]"}] it goes 1, 2, 1, 0; the bracket inside the string is skipped with its
            // string and not counted.
            int depth = 0;
            do {
                if (Peek() == '"') {
                    SkipString();
                    continue;
                }
                if (Peek() == '{' || Peek() == '[') ++depth;
                if (Peek() == '}' || Peek() == ']') --depth;
                ++i;
            } while (depth > 0 && i < s.size());
        } else {
            while (i < s.size() && std::strchr(",]} \t\r\n", s[i]) == nullptr) ++i;
        }
    }
    void SkipComma() {
        SkipSpace();
        if (Peek() == ',') ++i;
        SkipSpace();
    }
    std::string Key(size_t start, size_t end) const {
        const std::string_view raw = s.substr(start, end - start);
        if (raw.find('\\') == std::string_view::npos) return std::string(raw.substr(1, raw.size() - 2));
        return nlohmann::json::parse(raw).get<std::string>();
    }
    bool EnterMember(const std::string& key, size_t& found) {
        if (Peek() != '{') return false;
        ++i;
        SkipSpace();
        while (Peek() == '"') {
            const size_t start = i;
            SkipString();
            const bool match = Key(start, i) == key;
            SkipSpace();
            ++i;  // colon
            SkipSpace();
            if (match) {
                // The position reported is that of the key, while `i` already stands at the value,
                // where the next step of the path goes on.
                found = start;
                return true;
            }
            SkipValue();
            SkipComma();
        }
        return false;
    }
    bool EnterElement(int index, size_t& found) {
        if (Peek() != '[') return false;
        ++i;
        SkipSpace();
        // An index past the last element ends at the closing bracket and returns false, so the
        // message then names the array itself.
        for (int k = 0; Peek() != ']' && i < s.size(); ++k) {
            if (k == index) {
                found = i;
                return true;
            }
            SkipValue();
            SkipComma();
        }
        return false;
    }

    std::string_view s;
    size_t i = 0;
};

// "[json.exception.parse_error.101] parse error at line 2, column 7: syntax error ..." -> "syntax error ...".
std::string ParseReason(std::string_view what) {
    // The search for ": " starts at the column, since an earlier colon could belong to something
    // else. A message without a column loses just its "[...] " prefix, and one without that prefix
    // stays whole.
    const size_t column = what.find(", column ");
    const size_t colon = column == std::string_view::npos ? column : what.find(": ", column);
    if (colon != std::string_view::npos) return std::string(what.substr(colon + 2));
    const size_t close = what.find("] ");
    return std::string(close == std::string_view::npos ? what : what.substr(close + 2));
}

// Where the first object or array at nesting level `wanted` opens (text the
// parser has read up to there, so strings are well formed).
size_t OffsetOfDepth(std::string_view text, int wanted) {
    // For `[[1],[[` and level 3 the depth runs 1, 2, 1, 2, 3, which gives offset 6.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '{' || c == '[') {
            if (++depth == wanted) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return text.size();
}

// The library's own tree builder, which also notes where a failure happened:
// a number too large for a double (1e400) fails as out_of_range, whose
// exception carries no position of its own.
// It also refuses to nest deeper than MAX_JSON_DEPTH: every reader walks the
// tree recursively, and a file nested thousands deep would overflow the stack.
class TreeBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    TreeBuilder(nlohmann::json& root, std::string_view text) : json_sax_dom_parser(root, false), text(text) {}

    // The parser calls these through a TreeBuilder pointer, so they hide the base's functions by
    // name and must keep the names and parameters it expects. Returning false stops the parse, and
    // past the limit the base is not called at all.
    bool start_object(std::size_t elements) { return Deeper() && json_sax_dom_parser::start_object(elements); }
    bool start_array(std::size_t elements) { return Deeper() && json_sax_dom_parser::start_array(elements); }
    bool end_object() {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t at, const std::string&, const Exception& e) {
        byte = at;
        what = e.what();
        return false;
    }

    std::size_t byte = 0;
    std::string what;

private:
    bool Deeper() {
        if (++depth <= MAX_JSON_DEPTH) return true;
        // The first opening at this depth is the one that just failed, because the parse stops
        // there. The 1 is added because `byte` counts characters read, and ParseErrorLine takes it
        // off again.
        byte = OffsetOfDepth(text, depth) + 1;
        what = "values nest deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        return false;
    }

    std::string_view text;
    int depth = 0;
};

}  // namespace

std::string TextPosition(std::string_view text, size_t offset) { return LineColumn(text, offset); }

std::string ParseErrorLine(const std::string& path, std::string_view text, size_t byte, std::string_view what) {
    // `byte` counts the characters read, the one at fault included.
    return path + ":" + LineColumn(text, byte > 0 ? byte - 1 : 0) + ": " + ParseReason(what);
}

std::string JsonFile::Where(const JsonPath& at) const { return path + ":" + LineColumn(text, Locator(text).Find(at)); }

void FailAt(const JsonFile* file, const JsonPath& at, const std::string& reason) {
    throw LoadError(file ? file->Where(at) + ": " + reason : reason);
}

std::shared_ptr<const JsonFile> ParseJsonText(std::string path, std::string text, std::string& error) {
    auto file = std::make_shared<JsonFile>();
    file->path = std::move(path);
    file->text = std::move(text);
    // The builder keeps a view of file->text, so the text must already be in its final place here
    // and stay unchanged until the error line is made.
    TreeBuilder builder(file->root, file->text);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(file->text, &builder);
    } catch (const nlohmann::json::exception& e) {
        // An exception that gets here brings no position; if none was recorded, `byte` is still 0
        // and the message points at 1:1.
        builder.what = e.what();
    }
    if (!parsed) {
        error = ParseErrorLine(file->path, file->text, builder.byte, builder.what.empty() ? "cannot be read" : builder.what);
        return nullptr;
    }
    return file;
}

std::shared_ptr<const JsonFile> ReadJsonFile(const std::string& path, std::string& error) {
    std::string text;
    if (ReadTextFile(path, text, error) != TextFileStatus::Read) return nullptr;
    return ParseJsonText(path, std::move(text), error);
}

std::string DescribeJson(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::null: return "null";
        default: break;
    }
    std::string text = value.dump();
    // Text over 40 bytes becomes its first 37 plus three dots, 40 again, which keeps the log line
    // short.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace engine
