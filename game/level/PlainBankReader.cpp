#include "level/PlainBankReader.h"

#include <iterator>
#include <string>

#include "engine/core/Utf8.h"

namespace {

// Bytes a string holds as they are: printable ASCII but the quote and the backslash.
struct PlainBytes {
    bool plain[256] = {};
    constexpr PlainBytes() {
        for (int byte = 0x20; byte < 0x7F; ++byte) plain[byte] = byte != '"' && byte != '\\';
    }
};
constexpr PlainBytes PLAIN_BYTES;

// Reads the plain shape and nothing more; every false means "not plain".
class PlainBankCursor {
public:
    explicit PlainBankCursor(std::string_view text) : text(text) {}

    bool Bank(std::vector<TAA>& records, std::vector<bool>& titled) {
        std::string_view key;
        if (!Take('{') || !Key(key) || key != "titleAndAnswerList" || !Take(':') || !Take('[')) return false;
        if (!Peek(']')) {
            do {
                if (!Record(records, titled)) return false;
            } while (Take(','));
        }
        if (!Take(']') || !Take('}')) return false;
        SkipSpace();
        return at == text.size();
    }

private:
    bool Record(std::vector<TAA>& records, std::vector<bool>& titled) {
        if (!Take('{')) return false;
        TAA& taa = records.emplace_back();
        bool hasTitle = false;
        answers.clear();
        if (!Peek('}')) {
            do {
                std::string_view key;
                if (!Key(key) || !Take(':')) return false;
                if (key == "title") {
                    if (!String(taa.title)) return false;
                    hasTitle = true;
                } else if (key == "answerArr") {
                    if (!Answers()) return false;
                } else {
                    return false;
                }
            } while (Take(','));
        }
        if (!Take('}')) return false;
        // Sized once, so a record costs one allocation for its list.
        taa.answerArr.assign(std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
        titled.push_back(hasTitle);
        return true;
    }

    bool Answers() {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            if (!String(answers.emplace_back())) return false;
        } while (Take(','));
        return Take(']');
    }

    // A key without escapes, as a view into the text.
    bool Key(std::string_view& key) {
        if (!Take('"')) return false;
        const size_t start = at;
        while (at < text.size() && text[at] != '"') {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == '\\' || byte < 0x20 || byte >= 0x7F) return false;
            ++at;
        }
        if (at == text.size()) return false;
        key = text.substr(start, at - start);
        ++at;
        return true;
    }

    bool String(std::string& out) {
        if (!Take('"')) return false;
        out.clear();
        size_t start = at;
        while (at < text.size()) {
            at = PlainRunEnd(at);
            if (at == text.size()) break;
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == '"') {
                out.append(text.data() + start, at - start);
                ++at;
                return true;
            } else if (byte == '\\') {
                out.append(text.data() + start, at - start);
                if (!Escape(out)) return false;
                start = at;
            } else if (byte >= 0x80) {
                // A byte that is not UTF-8 is the full reader's to name.
                const engine::Utf8Char c = engine::DecodeUtf8At(text, at);
                if (!c.valid) return false;
                at += c.bytes;
            } else {
                // A control character or DEL: the full reader's too.
                return false;
            }
        }
        return false;
    }

    // Where the run of plain bytes from `from` ends.
    size_t PlainRunEnd(size_t from) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const size_t size = text.size();
        while (from < size && PLAIN_BYTES.plain[bytes[from]]) ++from;
        return from;
    }

    // At a backslash: the simple escapes only (\u goes to the full reader).
    bool Escape(std::string& out) {
        if (++at == text.size()) return false;
        char plain = 0;
        switch (text[at]) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            default: return false;
        }
        out.push_back(plain);
        ++at;
        return true;
    }

    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }
    bool Peek(char c) {
        SkipSpace();
        return at < text.size() && text[at] == c;
    }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++at;
        return true;
    }

    std::string_view text;
    size_t at = 0;
    // The answers of the record being read, reused from record to record.
    std::vector<std::string> answers;
};

}  // namespace

bool ReadPlainBank(std::string_view text, std::vector<TAA>& records, std::vector<bool>& titled) {
    PlainBankCursor cursor(text);
    if (cursor.Bank(records, titled)) return true;
    records.clear();
    titled.clear();
    return false;
}
