#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

void ThrowEmptyRef(const std::type_info& pointer_type) {
  std::string name = TypeName(pointer_type);
  name.pop_back();  // The star: a pointer's type is known also where its target's is not.
  throw std::runtime_error("used a reference to no " + name);
}
