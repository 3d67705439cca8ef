/*
 * Splits comma-separated text into rows with a small state machine. Parse cuts the text at line
 * breaks and feeds it the characters of each line, then reports the line's end, which closes the
 * row unless a quoted field is still open. The line counter runs alongside, so that each row can
 * be traced to the line where it began.
 */
#include "devtools/replay/csv_parser.h"

#include <utility>

namespace ombrevale::CsvParser2 {
namespace {

class ParserContext {
public:
    void read(char character) {
        if (state_ == State::QuotedValue) {
            if (character == '"')
                state_ = State::Quote;
            else
                value_ += character;
        } else if (character == ',') {
            endValue();
        } else if (character == '"' && (state_ == State::LineStart || state_ == State::ValueStart)) {
            state_ = State::QuotedValue;
        } else {
            // A quote inside a quoted field only sets Quote. A second one right after it lands
            // here, is kept as a character and reopens the field, so "a""b" reads as a"b.
            value_ += character;
            state_ = state_ == State::Quote ? State::QuotedValue : State::Value;
        }
    }

    void endLine() {
        ++line_;
        if (state_ == State::QuotedValue) {
            value_ += "\r\n";
            return;
        }
        // After a trailing comma the state is ValueStart, so "a," gives two fields, the second
        // empty. Only a blank line skips this and gives a row without fields.
        if (state_ != State::LineStart) endValue();
        endRow();
    }

    std::vector<Row> finish() {
        // Something is left here only when the text ends inside an open quote; that unfinished
        // field and its row are still kept.
        if (!value_.empty()) endValue();
        if (!row_.empty()) endRow();
        return std::move(rows_);
    }

    std::vector<int> firstLines() { return std::move(first_lines_); }

private:
    enum class State { LineStart, ValueStart, Value, QuotedValue, Quote };

    void endValue() {
        row_.push_back(std::exchange(value_, {}));
        state_ = State::ValueStart;
    }

    void endRow() {
        rows_.push_back(std::exchange(row_, {}));
        first_lines_.push_back(std::exchange(row_line_, line_));
        state_ = State::LineStart;
    }

    State state_ = State::LineStart;
    std::string value_;
    Row row_;
    std::vector<Row> rows_;
    int line_ = 1;      ///< The line being read.
    int row_line_ = 1;  ///< Where the row being read began.
    std::vector<int> first_lines_;
};

}  // namespace

std::vector<Row> Parse(std::string_view text) {
    std::vector<int> first_lines;
    return Parse(text, first_lines);
}

std::vector<Row> Parse(std::string_view text, std::vector<int>& first_lines) {
    ParserContext context;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        for (const char character : line) context.read(character);
        context.endLine();
        text.remove_prefix(line.size());
        // Takes "\r\n" as one break, and a lone "\r" or "\n" as one too, which keeps the line
        // count right.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    std::vector<Row> rows = context.finish();
    first_lines = context.firstLines();
    return rows;
}

}  // namespace ombrevale::CsvParser2
