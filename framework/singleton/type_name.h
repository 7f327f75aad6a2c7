#pragma once
// Readable names of C++ types, for naming the scene objects that singletons create.

#include <string>
#include <typeinfo>

namespace framework::detail {

// "Zr::Patten::Foo" for Zr::Patten::Foo (anonymous namespaces included as the compiler names them).
std::string FullTypeName(const std::type_info& type);
// "Foo" for Zr::Patten::Foo (template arguments kept).
std::string SimpleTypeName(const std::type_info& type);

}  // namespace framework::detail
