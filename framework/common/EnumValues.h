#pragma once
// The values of an enumeration, one per name in declaration order, for the random picks of
// EnumExtension. An enumeration takes part by specialising the trait next to its declaration:
//     template <> struct Selvane::Common::Extensions::EnumValues<EC> {
//         static constexpr std::array Values{EC::black, EC::gray, EC::green};
//     };
namespace Selvane::Common::Extensions {

template <class E> struct EnumValues;

} // namespace Selvane::Common::Extensions
