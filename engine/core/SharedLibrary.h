#pragma once
// A library loaded when it is first needed rather than with the program, and its functions
// found by name. Each library the program is linked with (and each it brings along) is loaded
// and relocated at every start, used or not; the sound, image and network libraries bring
// dozens.
//
//   static const SharedLibrary lib("libfoo.so.1", "the foo library");
//   decltype(&foo_open) open = nullptr;
//   lib.bind(open, "foo_open");
//   if (!lib.ok()) Debug::logWarning(lib.error());  // "the foo library cannot be loaded: ..."
#include <string>

namespace ov {

class SharedLibrary {
 public:
  // `file` is the library's file name (its soname); `what` names it in messages.
  SharedLibrary(const char* file, std::string what);
  // The library stays loaded for the rest of the run.
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Loaded, and every function asked for so far was found.
  bool ok() const { return error_.empty(); }
  // Why not (the first thing that went wrong); empty when ok.
  const std::string& error() const { return error_; }

  // Sets fn to the library's function of that name; a missing one leaves fn null and the
  // library not ok.
  template <class F>
  void bind(F& fn, const char* symbol) const {
    fn = reinterpret_cast<F>(find(symbol));
  }

 private:
  void* find(const char* symbol) const;
  void* handle_ = nullptr;
  std::string what_;
  mutable std::string error_;
};

}  // namespace ov
