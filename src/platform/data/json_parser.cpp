/*
 * Parses JSON text with nlohmann's event interface and builds a Json tree in which each value
 * knows its file and line. The iterator feeds characters to the parser and writes the current line
 * into the builder. The parser's events then reach store, which puts each finished or newly opened
 * value into the innermost open container. Errors leave as exceptions through Json::fail.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/numbers.h"
#include "platform/data/json.h"

namespace ombrevale {
namespace {

/// Feeds the parser, and notes the line of the last character it took that was not a blank.
class LineCountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    LineCountingIterator(const char* at, int& token_line) : at_(at), token_line_(&token_line) {}

    reference operator*() const { return *at_; }
    bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }
    LineCountingIterator& operator++() {
        if (*at_ == '\n') ++line_;
        // Blanks don't move the noted line. The parser must read one character past a number to
        // find its end, and a line break there would otherwise put the number on the next line.
        if (static_cast<unsigned char>(*at_) > ' ') *token_line_ = line_;
        ++at_;
        return *this;
    }

private:
    const char* at_;
    int* token_line_;
    int line_ = 1;
};

}  // namespace

/// Turns the parser's events into a `Json` tree.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonBuilder(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

    Json parse(std::string_view text) {
        nlohmann::json::sax_parse(LineCountingIterator{text.data(), line_},
                                  LineCountingIterator{text.data() + text.size(), line_}, this);
        // The tree is moved out, so a builder serves for one parse. The result of sax_parse needs
        // no check, because parse_error throws.
        return std::move(root_);
    }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool number_integer(number_integer_t value) override {
        // This constructor makes a Real, so the kind is then set by hand. The value keeps a
        // rounded float beside the exact 64-bit integer.
        Json number = static_cast<float>(value);
        number.kind_ = Json::Kind::Integer;
        number.integer_ = value;
        return add(std::move(number));
    }
    bool number_unsigned(number_unsigned_t value) override {
        constexpr number_unsigned_t largest = std::numeric_limits<number_integer_t>::max();
        // Anything above the signed maximum is capped to it. That is still beyond an int, so asInt
        // reports it as too large.
        return number_integer(static_cast<number_integer_t>(std::min(value, largest)));
    }
    // Read from the text, since rounding twice (to double, then to float) can miss by one bit.
    bool number_float(number_float_t value, const string_t& text) override {
        // When parseFloat gives nothing, the double's magnitude decides: 1e-60 becomes 0, and 1e60
        // becomes infinity, which asFloat refuses.
        return add(parseFloat(text).value_or(std::abs(value) < 1 ? 0 : std::numeric_limits<float>::infinity()));
    }

    bool key(string_t& name) override {
        // Adds the member with a null value, which store fills when the next value arrives. A
        // repeated key gets a member of its own.
        open_.back()->members_.push_back({std::move(name), {}});
        return true;
    }
    bool start_object(std::size_t /*size*/) override { return open(Json::object()); }
    bool start_array(std::size_t /*size*/) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's prefix up to the first colon and blank, since fail adds the file and
        // line itself.
        const std::size_t reason = message.find(": ");
        placed({}).fail(message.substr(reason == std::string_view::npos ? 0 : reason + 2));
    }

private:
    /// Everything that walks a tree recurses, so its depth must be bounded.
    static constexpr std::size_t deepest = 64;

    Json placed(Json value) const {
        value.file_ = file_;
        value.line_ = line_;
        return value;
    }

    Json& store(Json value) {
        if (open_.empty()) return root_ = placed(std::move(value));
        Json& parent = *open_.back();
        if (parent.isArray()) return parent.push(placed(std::move(value)));
        return parent.members_.back().value = placed(std::move(value));
    }

    bool add(Json value) {
        store(std::move(value));
        return true;
    }

    bool open(Json container) {
        // These pointers lead into the parents' vectors. They stay valid because a container grows
        // only while it is the innermost open one, when none of its children is on the stack.
        open_.push_back(&store(std::move(container)));
        // Checked after the push, so 64 nested containers pass and the 65th fails.
        if (open_.size() > deepest) open_.back()->fail("nested too deeply");
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> file_;
    int line_ = 1;
    Json root_;
    std::vector<Json*> open_;
};

Json Json::parse(std::string_view text, const std::string& file) {
    return JsonBuilder(file).parse(text);
}

}  // namespace ombrevale
