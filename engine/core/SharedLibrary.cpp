/*
 * Opens a library in the constructor, then finds functions by name, noting failures as text.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace ov {

SharedLibrary::SharedLibrary(const char* file, std::string what) : what_(std::move(what)) {
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = what_ + " cannot be loaded: " + (why ? why : "not found");
  }
}

void* SharedLibrary::find(const char* symbol) const {
  if (!handle_) return nullptr;
  void* p = dlsym(handle_, symbol);
  // The first message is kept; a later missing symbol does not overwrite it.
  if (!p && error_.empty()) error_ = what_ + " lacks " + symbol;
  return p;
}

}  // namespace ov
