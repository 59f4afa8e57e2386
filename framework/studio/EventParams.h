#pragma once
// The argument packet of a broadcast: the arguments in order and a read position. It is a value:
// every listener gets its own copy, so reading with Next in one listener does not move the
// position the next one sees. An argument "is a T" when it holds exactly a T (text is kept as
// std::string; a null argument is no T). Misses are reported through the studio logger.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quarvin::Utils {

class EventParams {
public:
    // No arguments, position 0.
    static const EventParams Empty;

    EventParams() = default;
    // The arguments in order; text (a literal or a char pointer) is kept as std::string, nullptr as
    // an absent argument.
    template <class... A>
    requires(sizeof...(A) > 0 &&
             !(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, EventParams> &&
                                     ...))) explicit EventParams(A&&... args)
        : m_Args{Box(std::forward<A>(args))...} {}
    explicit EventParams(std::vector<std::any> args) : m_Args(std::move(args)) {}

    // The argument at `index`; std::out_of_range past the end.
    const std::any& operator[](int index) const { return m_Args.at(static_cast<std::size_t>(index)); }
    explicit operator const std::vector<std::any>&() const { return m_Args; }

    // The argument at the read position if it is a T, else T's default; the position moves on by
    // one either way.
    template <class T> T Next() { return ElementAt<T>(m_CurrentPosition++); }
    // The argument at `index` if it is a T, else T's default; past the end also reported.
    template <class T> T ElementAt(std::uint32_t index) const {
        const std::any* arg = ArgumentAt(index);
        return arg ? As<T>(*arg) : T{};
    }
    // The first argument that is a T, else T's default.
    template <class T> T FirstOf() const {
        for (const std::any& arg : m_Args)
            if (arg.type() == typeid(T)) return std::any_cast<T>(arg);
        return T{};
    }

    auto begin() const { return m_Args.begin(); }
    auto end() const { return m_Args.end(); }

private:
    // The argument at `index`, or null (reported) past the end.
    const std::any* ArgumentAt(std::uint32_t index) const;
    template <class A> static std::any Box(A&& arg) {
        using Plain = std::decay_t<A>;
        constexpr bool text = std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>;
        if constexpr (std::is_same_v<Plain, std::nullptr_t>)
            return {};
        else if constexpr (text && std::is_array_v<std::remove_reference_t<A>>)
            return std::string(arg);
        else if constexpr (text)
            return arg ? std::any(std::string(arg)) : std::any();
        else
            return std::any(std::forward<A>(arg));
    }
    template <class T> static T As(const std::any& arg) {
        if (arg.type() != typeid(T)) return T{};
        return std::any_cast<T>(arg);
    }

    std::vector<std::any> m_Args;
    std::uint32_t m_CurrentPosition = 0;
};

inline const EventParams EventParams::Empty{};

} // namespace Quarvin::Utils
