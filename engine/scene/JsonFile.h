#pragma once
// A JSON file kept with its text, so that errors found after parsing (an
// unknown field, a bad reference) can still name the line and column of the
// value at fault.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One step into a JSON document: an object key, or an array index when index >= 0.
struct JsonStep {
    std::string key;
    int index = -1;
};
using JsonPath = std::vector<JsonStep>;

struct JsonFile {
    std::string path;
    std::string text;
    nlohmann::json root;

    // "path:line:column" of the value at `at` (of its key for an object
    // member), or of the deepest part of `at` that exists.
    std::string Where(const JsonPath& at) const;
};

// The one exception loaders throw internally; what() is the whole log line.
// It never leaves the loaders.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws a LoadError "path:line:column: reason" (just "reason" without a file).
[[noreturn]] void FailAt(const JsonFile* file, const JsonPath& at, const std::string& reason);

// The deepest nesting of objects and arrays a file may have.
constexpr int MAX_JSON_DEPTH = 512;

// Reads and parses a file. On failure returns nullptr and sets `error` to one
// line: "path: reason" (cannot read) or "path:line:column: reason" (bad JSON).
std::shared_ptr<const JsonFile> ReadJsonFile(const std::string& path, std::string& error);

// Parses text already in memory, as ReadJsonFile does (tests, generated data).
std::shared_ptr<const JsonFile> ParseJsonText(std::string path, std::string text, std::string& error);

// The one-line message of a parse error at `byte` (as the parser counts it):
// "path:line:column: reason", for readers that parse on their own.
std::string ParseErrorLine(const std::string& path, std::string_view text, size_t byte, std::string_view what);

// "line:column" (1-based, the column in bytes) of a byte offset in `text`.
std::string TextPosition(std::string_view text, size_t offset);

// A short view of a value for error messages: `"three"`, `2.5`, `an object`.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine
