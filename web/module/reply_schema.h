#pragma once

// The shapes of the page module's replies, each described once: a reply type is a table of its
// fields (name, member or accessor, doc comment), an enum is the EnumTable of its words. Two
// walkers read the same tables: writeJson() writes a value as the JSON text the module hands
// over, and Declarations prints the TypeScript declaration of the types the page reads, their
// doc comments included. A field renamed in its table is renamed in both, so the page's type
// check sees every change to a reply.
//
// A type becomes a reply type by a specialisation of Reply beside the code that fills it:
//
//   template <>
//   struct Reply<CountText> {
//       static constexpr auto shape = object<CountText>("CountText", "A display count...",
//           field("value", &CountText::value),
//           field("reading", &CountText::reading, "The value as a reader writes it..."));
//   };
//
//   template <>
//   struct Reply<SwitchMode> {
//       static constexpr auto shape = enumeration("SwitchMode", "...", kSwitchModeNames);
//   };
//
// The other types are JSON's own: bool (boolean), integers and doubles (number), texts
// (string), std::optional (the value or null), std::variant (one of its types, std::monostate
// for null), any range (an array), Record (an object from keys to values) and OrNone (an
// enum's word or "none"). A doc comment is plain text with "\n" where its line breaks.
//
// Standard C++ only: the native declaration printer and the tests compile it as the web
// build does.

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "enum_table.h"
#include "json_writer.h"

namespace talmun {

// Specialised for every reply type, with its shape: object() or enumeration().
template <typename T>
struct Reply;

template <typename Get>
struct Field {
    std::string_view name;
    Get get;  // a member pointer or a function of the object
    std::string_view doc;
    // An optional value whose member is left out when empty (`name?: T`) rather than null.
    bool omittable = false;
};

template <typename Get>
constexpr Field<Get> field(std::string_view name, Get get, std::string_view doc = {}) {
    return {name, get, doc, false};
}

template <typename Get>
constexpr Field<Get> omittableField(std::string_view name, Get get, std::string_view doc = {}) {
    return {name, get, doc, true};
}

template <typename Struct, typename... Fields>
struct ObjectShape {
    using Type = Struct;
    std::string_view name;
    std::string_view doc;
    std::tuple<Fields...> fields;
};

template <typename Struct, typename... Gets>
constexpr ObjectShape<Struct, Field<Gets>...> object(std::string_view name, std::string_view doc,
                                                     Field<Gets>... fields) {
    return {name, doc, {fields...}};
}

template <CountedEnum Enum>
struct EnumShape {
    std::string_view name;
    std::string_view doc;
    const EnumTable<Enum, std::string_view>* words;
};

template <CountedEnum Enum>
constexpr EnumShape<Enum> enumeration(std::string_view name, std::string_view doc,
                                      const EnumTable<Enum, std::string_view>& words) {
    return {name, doc, &words};
}

// An object whose members are given at run time, in order: Record<string, V> in TypeScript,
// or Record<E, V> for an enum's words as keys.
template <typename Key, typename Value>
struct Record {
    std::vector<std::pair<Key, Value>> entries;
};

// An enum's word, or "none" for no value.
template <CountedEnum Enum>
struct OrNone {
    using Word = Enum;
    std::optional<Enum> value;
};

inline constexpr std::string_view kNoneWord = "none";

namespace reply_schema {

template <typename T>
concept Described = requires {
    Reply<T>::shape;
};

template <typename T>
concept DescribedEnum = Described<T> && std::is_enum_v<T>;

template <typename T>
concept DescribedObject = Described<T> && !std::is_enum_v<T>;

template <typename T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVariant : std::false_type {};
template <typename... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <typename T>
struct IsRecord : std::false_type {};
template <typename Key, typename Value>
struct IsRecord<Record<Key, Value>> : std::true_type {};

template <typename T>
struct IsOrNone : std::false_type {};
template <typename Enum>
struct IsOrNone<OrNone<Enum>> : std::true_type {};

// The type of a field's value in an object of type Struct.
template <typename Struct, typename Get>
using FieldValue = std::remove_cvref_t<std::invoke_result_t<const Get&, const Struct&>>;

template <typename T>
inline constexpr bool kUnsupported = false;

}  // namespace reply_schema

template <reply_schema::DescribedEnum Enum>
std::string_view wordOf(Enum value) {
    return entryOf(*Reply<Enum>::shape.words, value);
}

// Writes `value` as its reply type says.
template <typename T>
void writeJson(JsonWriter& json, const T& value) {
    using namespace reply_schema;
    if constexpr (std::is_same_v<T, bool>) {
        json.value(value);
    } else if constexpr (std::is_integral_v<T>) {
        json.value(static_cast<int>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        json.value(static_cast<double>(value));
    } else if constexpr (TextLike<T>) {
        json.value(std::string_view(value));
    } else if constexpr (std::is_same_v<T, std::monostate>) {
        json.null();
    } else if constexpr (DescribedEnum<T>) {
        json.value(wordOf(value));
    } else if constexpr (IsOrNone<T>::value) {
        json.value(value.value ? wordOf(*value.value) : kNoneWord);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            writeJson(json, *value);
        } else {
            json.null();
        }
    } else if constexpr (IsVariant<T>::value) {
        std::visit([&json](const auto& alternative) { writeJson(json, alternative); }, value);
    } else if constexpr (IsRecord<T>::value) {
        json.beginObject();
        for (const auto& [key, member] : value.entries) {
            if constexpr (DescribedEnum<std::remove_cvref_t<decltype(key)>>) {
                json.key(wordOf(key));
            } else {
                json.key(key);
            }
            writeJson(json, member);
        }
        json.end();
    } else if constexpr (DescribedObject<T>) {
        json.beginObject();
        std::apply(
            [&](const auto&... fields) {
                (
                    [&](const auto& field) {
                        const auto& member = std::invoke(field.get, value);
                        if constexpr (IsOptional<std::remove_cvref_t<decltype(member)>>::value) {
                            if (field.omittable && !member) return;
                        }
                        json.key(field.name);
                        writeJson(json, member);
                    }(fields),
                    ...);
            },
            Reply<T>::shape.fields);
        json.end();
    } else if constexpr (std::ranges::range<T>) {
        json.beginArray();
        for (const auto& item : value) writeJson(json, item);
        json.end();
    } else {
        static_assert(reply_schema::kUnsupported<T>, "not a reply type: give it a Reply<T>");
    }
}

// The TypeScript declaration of reply types, each declared once, before the first type that
// uses it.
class Declarations {
  public:
    struct Member {
        std::string name;  // with "?" for an omittable one, or a call's signature
        std::string type;
        std::string_view doc;
    };

    // The TypeScript type of T, declaring the named types it takes.
    template <typename T>
    std::string type() {
        using namespace reply_schema;
        if constexpr (std::is_void_v<T>) {
            return "void";
        } else if constexpr (std::is_same_v<T, bool>) {
            return "boolean";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return "number";
        } else if constexpr (TextLike<T>) {
            return "string";
        } else if constexpr (std::is_same_v<T, std::monostate>) {
            return "null";
        } else if constexpr (DescribedEnum<T>) {
            declareEnum<T>();
            return std::string(Reply<T>::shape.name);
        } else if constexpr (IsOrNone<T>::value) {
            return type<typename T::Word>() + " | " + jsonString(kNoneWord);
        } else if constexpr (IsOptional<T>::value) {
            return type<typename T::value_type>() + " | null";
        } else if constexpr (IsVariant<T>::value) {
            return variantType(static_cast<T*>(nullptr));
        } else if constexpr (IsRecord<T>::value) {
            return recordType(static_cast<T*>(nullptr));
        } else if constexpr (DescribedObject<T>) {
            declareObject<T>();
            return std::string(Reply<T>::shape.name);
        } else if constexpr (std::ranges::range<T>) {
            const std::string item = type<std::ranges::range_value_t<T>>();
            return (item.find(' ') == std::string::npos ? item : "(" + item + ")") + "[]";
        } else {
            static_assert(reply_schema::kUnsupported<T>, "not a reply type: give it a Reply<T>");
        }
    }

    // A declaration of the caller's own (an interface of calls), after the types it uses.
    void add(std::string text) { blocks_.push_back(std::move(text)); }

    // Every declaration so far, a blank line between them.
    std::string text() const;

  private:
    template <typename... Ts>
    std::string variantType(std::variant<Ts...>*) {
        // null last, as TypeScript writes it by habit.
        std::vector<std::string> alternatives;
        bool nullable = false;
        (
            [&] {
                if constexpr (std::is_same_v<Ts, std::monostate>) {
                    nullable = true;
                } else {
                    alternatives.push_back(type<Ts>());
                }
            }(),
            ...);
        if (nullable) alternatives.push_back("null");
        return joined(alternatives, " | ");
    }

    template <typename Key, typename Value>
    std::string recordType(Record<Key, Value>*) {
        return "Record<" + type<Key>() + ", " + type<Value>() + ">";
    }

    template <typename Enum>
    void declareEnum() {
        const auto& shape = Reply<Enum>::shape;
        if (!declared_.insert(shape.name).second) return;
        std::vector<std::string> words;
        for (const auto& [value, word] : *shape.words) words.push_back(jsonString(word));
        blocks_.push_back(typeAlias(shape.name, shape.doc, words));
    }

    template <typename Struct>
    void declareObject() {
        const auto& shape = Reply<Struct>::shape;
        if (!declared_.insert(shape.name).second) return;
        std::vector<Member> members;
        std::apply(
            [&](const auto&... fields) {
                (
                    [&](const auto& field) {
                        using Value = reply_schema::FieldValue<Struct, decltype(field.get)>;
                        if constexpr (reply_schema::IsOptional<Value>::value) {
                            if (field.omittable) {
                                members.push_back({std::string(field.name) + "?",
                                                   type<typename Value::value_type>(), field.doc});
                                return;
                            }
                        }
                        members.push_back({std::string(field.name), type<Value>(), field.doc});
                    }(fields),
                    ...);
            },
            shape.fields);
        blocks_.push_back(interface(shape.name, shape.doc, members));
    }

  public:
    // `export interface name { ... }` with its doc comment and its members' ones.
    static std::string interface(std::string_view name, std::string_view doc,
                                 const std::vector<Member>& members);
    // `export type name = a | b ...;` with its doc comment.
    static std::string typeAlias(std::string_view name, std::string_view doc,
                                 const std::vector<std::string>& alternatives);
    // A doc comment at `indent`, or nothing for an empty doc.
    static std::string docComment(std::string_view doc, std::string_view indent);
    static std::string joined(const std::vector<std::string>& parts, std::string_view between);

  private:
    std::vector<std::string> blocks_;
    std::set<std::string_view> declared_;
};

}  // namespace talmun
