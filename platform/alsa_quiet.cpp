#include "platform/alsa_quiet.h"

#include <dlfcn.h>

namespace platform {

namespace {

void discard(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void quietenAlsa() {
  // Kept loaded for the rest of the run: the handler must outlive every use SDL makes of it.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return;
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set != nullptr) set(discard);
}

}  // namespace platform
