/*
 * Turns the text of a question bank into usable records plus message lines. ScanBank first tries
 * the plain reader; when that gives up, the text goes through BankScanner, a SAX handler that
 * tracks its place by nesting depth and collects records and problems as it goes. Both roads fill
 * one ScannedBank, which ReadQuestionBank filters down to playable records and CheckQuestionBank
 * only inspects. Bytes that are not UTF-8 are marked before parsing and matched up again by their
 * order in the file, so every string and key must pass through the scanner's FindBadBytes.
 */
#include "level/QuestionBank.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"
#include "engine/scene/JsonFile.h"
#include "level/PlainBankReader.h"
#include "util/TextUtils.h"

namespace {

using Json = nlohmann::json;

// The records of a bank file as they stand (empty answers kept), with the
// values of the wrong type noted. A bank in the plain shape is read in one
// pass of its own (PlainBankReader.h); any other goes through the streaming
// parser, which names what is wrong.
struct ScannedBank {
    // The lists records, titled and sound run in parallel: entry i of each speaks of the same
    // record, so they must grow and be cleared together.
    std::vector<TAA> records;
    // Per record: it had a string title; nothing in it was unusable (a title
    // of the wrong kind, a byte that is not UTF-8).
    std::vector<bool> titled;
    std::vector<bool> sound;
    // Lines without the "; skipped" ending, which ReadQuestionBank adds and CheckQuestionBank
    // leaves off.
    std::vector<std::string> problems;
    // Not empty means the whole file is refused; ScanBank then clears the three record lists but
    // keeps the problems found so far.
    std::string error;
};

// Bytes that are not UTF-8 are swapped for this one before parsing, which
// the parser takes inside a string; the scanner finds them again in the
// values and names the record. A DEL already in the file is treated alike.
constexpr char BAD_BYTE_MARK = '\x7F';

// The text with every byte that is not UTF-8 (or is DEL) marked, and where
// each was, in file order.
std::string MarkBadBytes(const std::string& text, std::vector<size_t>& offsets) {
    // One byte is swapped for one byte, so the copy keeps its length and an offset means the same
    // place in both texts.
    std::string marked = text;
    for (size_t at = engine::FindInvalidUtf8(text); at != std::string::npos; at = engine::FindInvalidUtf8(text, at + 1)) {
        offsets.push_back(at);
    }
    for (size_t at = text.find(BAD_BYTE_MARK); at != std::string::npos; at = text.find(BAD_BYTE_MARK, at + 1)) {
        offsets.push_back(at);
    }
    // The two searches each give rising offsets, but one after the other. FindBadBytes uses them
    // up in file order, so they have to be merged.
    std::sort(offsets.begin(), offsets.end());
    for (size_t at : offsets) marked[at] = BAD_BYTE_MARK;
    return marked;
}

// The high four bits pick the first digit and the low four the second: 0xE9 gives digits 14 and 9,
// so "0xE9".
std::string HexByte(unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

std::string RecordName(const std::string& source, size_t index, const std::string& title) {
    return source + ": record " + std::to_string(index) + " (\"" + title + "\")";
}

// The handlers return true even for misplaced values, so one pass gathers all such problems; only
// parse_error stops it. Each start handler asks SlotHere before it raises depth, because a slot
// describes where the value begins, not what is inside it.
class BankScanner : public nlohmann::json_sax<Json> {
public:
    BankScanner(const std::string& source, const std::string& text, const std::vector<size_t>& badBytes, ScannedBank& out)
        : source(source), text(text), badBytes(badBytes), out(out) {}

    bool null() override { return Scalar("null", nullptr); }
    bool boolean(bool) override { return Scalar("a bool", nullptr); }
    bool number_integer(number_integer_t) override { return Scalar("a number", nullptr); }
    bool number_unsigned(number_unsigned_t) override { return Scalar("a number", nullptr); }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a number", nullptr); }
    bool binary(binary_t&) override { return Scalar("binary data", nullptr); }
    bool string(string_t& value) override { return Scalar("a string", &value); }

    bool start_object(std::size_t) override {
        const Slot slot = SlotHere();
        if (slot == Slot::Root) sawRoot = true;
        if (slot == Slot::Record) {
            NewRecord();
            inRecord = true;
        }
        // An object is the right kind for Root and Record, so only the three slots inside a record
        // complain.
        if (slot == Slot::Title || slot == Slot::Answers || slot == Slot::Answer) Misplaced(slot, "an object");
        ++depth;
        return true;
    }
    bool end_object() override {
        // A record opens at depth 2 and its contents sit at 3, so coming back to 2 closes it.
        if (--depth == 2) inRecord = false;
        return true;
    }
    bool key(string_t& name) override {
        // Keys can hold marked bytes too. Passing over them here would pair the next string's mark
        // with the wrong offset.
        FindBadBytes(name);
        if (depth == 1) rootKey = name;
        if (depth == 3 && inRecord) recordKey = name;
        return true;
    }
    bool start_array(std::size_t) override {
        const Slot slot = SlotHere();
        // Only a list directly under the root key counts; the same key deeper down is ignored. A
        // second such list at the root adds its records to the first.
        if (depth == 1 && sawRoot && rootKey == "titleAndAnswerList") inList = sawList = true;
        if (slot == Slot::Answers) inAnswers = true;
        if (slot == Slot::Record || slot == Slot::Title || slot == Slot::Answer) Misplaced(slot, "a list");
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        // An answer list opens at depth 3 and the record list at depth 1, so those are the depths
        // to which each one's end returns.
        if (depth == 3) inAnswers = false;
        if (depth == 1) inList = false;
        return true;
    }
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) override {
        // The parser may have read the marked copy, but its byte position also holds for the
        // original text, which is the one quoted.
        out.error = engine::ParseErrorLine(source, text, byte, e.what());
        return false;
    }

    bool Shaped() const { return sawRoot && sawList; }

private:
    // What a value starting here stands for.
    enum class Slot { Ignored, Root, Record, Title, Answers, Answer };

    // In {"titleAndAnswerList": [{"title": "A", "answerArr": ["B"]}]} the root starts at depth 0,
    // the list at 1, the record at 2, the values of its keys at 3 and "B" at 4. The flags are
    // needed besides the depth, since an ignored branch of the file can nest as deeply.
    Slot SlotHere() const {
        if (depth == 0) return Slot::Root;
        if (depth == 2 && inList) return Slot::Record;
        if (depth == 3 && inRecord && recordKey == "title") return Slot::Title;
        if (depth == 3 && inRecord && recordKey == "answerArr") return Slot::Answers;
        if (depth == 4 && inAnswers) return Slot::Answer;
        return Slot::Ignored;
    }

    bool Scalar(const char* kind, std::string* value) {
        const Slot slot = SlotHere();
        // Done before storing, so the record gets the text with its marks replaced, and done for
        // ignored strings as well, to keep the offsets in step.
        if (value) FindBadBytes(*value);
        if (value && slot == Slot::Title) {
            out.records.back().title = *value;
            out.titled.back() = true;
        } else if (value && slot == Slot::Answer) {
            out.records.back().answerArr.push_back(*value);
        } else {
            Misplaced(slot, kind);
        }
        return true;
    }

    void NewRecord() {
        out.records.emplace_back();
        out.titled.push_back(false);
        out.sound.push_back(true);
    }

    // Each marked byte in a string is the next one of the file; a record that
    // holds one is named and will be skipped. Its text shows U+FFFD there.
    void FindBadBytes(std::string& value) {
        // The search goes on from the same place: the replacement holds no mark, so the loop still
        // moves forward.
        for (size_t at = value.find(BAD_BYTE_MARK); at != std::string::npos; at = value.find(BAD_BYTE_MARK, at)) {
            value.replace(at, 1, "\xEF\xBF\xBD");
            // With the offsets used up the mark is still replaced, but there is no place to
            // report.
            if (nextBadByte >= badBytes.size()) continue;
            const size_t offset = badBytes[nextBadByte++];
            const auto byte = static_cast<unsigned char>(text[offset]);
            const std::string what = byte == 0x7F ? "byte 0x7F is a control character" : "byte " + HexByte(byte) + " is not UTF-8";
            const std::string place = source + ":" + engine::TextPosition(text, offset);
            if (inRecord) {
                // start_object has added the record before inRecord is set, so back() is the one
                // being read.
                out.sound.back() = false;
                out.problems.push_back(place + ": record " + std::to_string(out.records.size() - 1) + ": " + what);
            } else {
                out.problems.push_back(place + ": " + what);
            }
        }
    }

    // A value of the wrong kind where the bank holds a record or strings.
    void Misplaced(Slot slot, const std::string& kind) {
        if (slot == Slot::Record) {
            NewRecord();
            out.sound.back() = false;
            Problem("a record is {\"title\": ..., \"answerArr\": [...]}, not " + kind);
        }
        if (slot == Slot::Title) {
            // A wrong title spoils the whole record, whereas a wrong answer or answer list only
            // costs that value.
            out.sound.back() = false;
            Problem("the title is " + kind + ", not a string");
        }
        if (slot == Slot::Answers) Problem("answerArr is " + kind + ", not a list");
        if (slot == Slot::Answer) {
            // The number is the count of string answers read before it: in ["A", 5] the 5 is
            // answer 1.
            Problem("answer " + std::to_string(out.records.back().answerArr.size()) + " is " + kind + ", not a string");
        }
    }

    // Needs at least one record. The title shown is what has been read so far, so it is empty when
    // "title" comes later in the record.
    void Problem(const std::string& what) {
        const size_t index = out.records.size() - 1;
        out.problems.push_back(RecordName(source, index, out.records.back().title) + ": " + what);
    }

    // The scanner keeps references only; source, text, the offsets and the bank must outlive it,
    // as they do in ScanBank.
    const std::string& source;
    const std::string& text;
    const std::vector<size_t>& badBytes;
    size_t nextBadByte = 0;
    ScannedBank& out;
    int depth = 0;
    bool sawRoot = false;
    bool sawList = false;
    bool inList = false;
    bool inRecord = false;
    bool inAnswers = false;
    std::string rootKey;
    std::string recordKey;
};

ScannedBank ScanBank(const std::string& text, const std::string& source) {
    ScannedBank bank;
    if (ReadPlainBank(text, bank.records, bank.titled)) {
        // The plain reader refuses wrong kinds and bad bytes, so whatever it accepts is sound.
        bank.sound.assign(bank.records.size(), true);
        return bank;
    }
    std::vector<size_t> badBytes;
    const std::string marked = MarkBadBytes(text, badBytes);
    BankScanner scanner(source, text, badBytes, bank);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(badBytes.empty() ? text : marked, &scanner);
    } catch (const nlohmann::json::exception& e) {
        bank.error = source + ": cannot be read: " + e.what();
    }
    // A line set by parse_error or the catch says more, so this one only fills the gap.
    if (!parsed && bank.error.empty()) bank.error = source + ": cannot be read";
    // Valid JSON can still be no bank: [] has no root object and {"x": []} has no record list.
    if (parsed && !scanner.Shaped()) bank.error = source + ":1:1: expected {\"titleAndAnswerList\": [records]}";
    if (!bank.error.empty()) {
        bank.records.clear();
        bank.titled.clear();
        bank.sound.clear();
    }
    return bank;
}

// Works byte by byte, so each byte of a letter outside ASCII fails, as do digits and spaces. An
// empty string passes; the caller tests for that first.
bool Typeable(const std::string& upper) {
    for (char c : upper) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

BankReading ReadQuestionBank(const std::string& text, const std::string& source) {
    ScannedBank bank = ScanBank(text, source);
    BankReading reading;
    reading.error = bank.error;
    for (const std::string& p : bank.problems) reading.skipped.push_back(p + "; skipped");
    // The usable records close up in place, and the list is handed over whole.
    size_t kept = 0;
    for (size_t index = 0; index < bank.records.size(); ++index) {
        TAA& taa = bank.records[index];
        // Its problem line has been given already.
        if (!bank.sound[index]) continue;
        // Only a missing title drops the record; a title that is present but empty is kept.
        if (!bank.titled[index]) {
            reading.skipped.push_back(RecordName(source, index, taa.title) + " has no title; skipped");
            continue;
        }
        // Reported before the erase below, so the numbers are the positions in the list as read.
        for (size_t i = 0; i < taa.answerArr.size(); ++i) {
            if (taa.answerArr[i].empty()) {
                reading.skipped.push_back(RecordName(source, index, taa.title) + ": answer " + std::to_string(i) +
                                          " is empty; skipped");
            }
        }
        const auto empty = [](const std::string& answer) { return answer.empty(); };
        taa.answerArr.erase(std::remove_if(taa.answerArr.begin(), taa.answerArr.end(), empty), taa.answerArr.end());
        if (taa.answerArr.empty()) {
            reading.skipped.push_back(RecordName(source, index, taa.title) + " has no answers; skipped");
            continue;
        }
        // With record 1 of 0 to 2 skipped, record 2 moves into slot 1 and the resize cuts the list
        // to two. kept never passes index, so no unread record is overwritten; the test avoids
        // moving a record onto itself.
        if (kept != index) bank.records[kept] = std::move(taa);
        ++kept;
    }
    bank.records.resize(kept);
    reading.info.titleAndAnswerList = std::move(bank.records);
    return reading;
}

std::vector<std::string> CheckQuestionBank(const std::string& text, const std::string& source) {
    const ScannedBank bank = ScanBank(text, source);
    // After such an error there are no records to check, and only the error is returned.
    if (!bank.error.empty()) return {bank.error};
    std::vector<std::string> problems = bank.problems;
    if (bank.records.empty()) problems.push_back(source + ": the list of prompts is empty");
    std::map<std::string, size_t> titles;
    for (size_t index = 0; index < bank.records.size(); ++index) {
        const TAA& taa = bank.records[index];
        const std::string name = RecordName(source, index, taa.title);
        // An unsound record already has its own line.
        if (!bank.titled[index] && bank.sound[index]) problems.push_back(name + " has no title");
        if (bank.titled[index] && taa.title.empty()) problems.push_back(name + " has an empty title");
        if (taa.answerArr.empty()) problems.push_back(name + " has no answers");
        // emplace leaves the first entry in place, so a third copy also names the first record.
        // Titles are compared in upper case: "Cat" repeats "CAT".
        const auto [seen, fresh] = titles.emplace(TextUtils::ToUpper(taa.title), index);
        if (!fresh && bank.titled[index]) problems.push_back(name + " repeats the prompt of record " + std::to_string(seen->second));
        for (size_t i = 0; i < taa.answerArr.size(); ++i) {
            const std::string& answer = taa.answerArr[i];
            const std::string what = name + ": answer " + std::to_string(i) + " \"" + answer + "\"";
            if (answer.empty()) {
                problems.push_back(name + ": answer " + std::to_string(i) + " is empty");
            } else if (engine::Utf8Length(answer) > static_cast<int>(MAX_ANSWER_LENGTH)) {
                problems.push_back(what + " is longer than " + std::to_string(MAX_ANSWER_LENGTH) + " letters and can never be typed");
            } else if (!Typeable(TextUtils::ToUpper(answer))) {
                problems.push_back(what + " holds characters the on-screen keyboard cannot type");
            }
        }
    }
    return problems;
}
