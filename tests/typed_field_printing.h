// gtest printers of the typed input fields: failure messages and test names
// show an enumerator as its integer (the value of the component file)
// instead of the bytes of an object. Found by argument-dependent lookup, so
// they live in namespace kv.
#pragma once
#include <ostream>

#include "model/roof_system.h"

namespace kv {

inline void PrintTo(RoofType value, std::ostream* os) { *os << Enum_Int(value); }
inline void PrintTo(EavesType value, std::ostream* os) { *os << Enum_Int(value); }
inline void PrintTo(RidgeJoint value, std::ostream* os) { *os << Enum_Int(value); }
inline void PrintTo(CollarJoint value, std::ostream* os) { *os << Enum_Int(value); }
inline void PrintTo(MaterialFamily value, std::ostream* os) { *os << Enum_Int(value); }

}  // namespace kv
