#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ombrevale {

/// Bad data. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was written. Objects keep their keys in order, repeated ones included.
///
/// Asking for the wrong kind throws a `DataError`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(float value);
    Json(std::string value);
    Json(const char* value);
    static Json array();
    static Json object();

    /// Throws a `DataError` for broken or too deeply nested text; `file` is the name that errors give.
    static Json parse(std::string_view text, const std::string& file);
    /// Without blanks when `indent` is 0. Throws a `DataError` for a number that is not finite.
    std::string dump(int indent = 0) const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    const std::string& asText() const;
    const std::vector<Json>& items() const;
    std::vector<Json>& items();
    const std::vector<Member>& members() const;
    std::vector<Member>& members();

    /// The last value under `key`, or nothing.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    /// Throws when the key is missing.
    const Json& at(std::string_view key) const;

    Json& push(Json item);
    /// Replaces the key's value, or appends the key.
    Json& set(std::string_view key, Json value);
    void erase(std::string_view key);

    /// Throughout the tree, turns not-a-number into 0 and an infinity into the largest float, so that it can be
    /// written.
    void makeFinite();

    /// "file:line", for messages.
    std::string place() const;
    /// Its own place, or else the first place of a value within it: an object that templates merged has none.
    std::string placeWithin() const;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class JsonBuilder;

    void expect(Kind kind, std::string_view what) const;
    /// Itself or the first value within it that was read from a file, if any.
    const Json* firstPlaced() const;
    void write(std::string& out, int indent, int depth) const;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    float real_ = 0;
    std::int64_t integer_ = 0;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
    std::shared_ptr<const std::string> file_;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace ombrevale
