#pragma once

// The one entry point of the message texts library SKVLAN3.
//
// The program loads the library at run time and resolves this function by
// name; it never links against it. The ids are the fixed interface between
// the program and its texts.

#if defined(_WIN32)
#define SKVLAN3_EXPORT __declspec(dllexport)
#else
#define SKVLAN3_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Copies the text of `id` as UTF-16 into `buffer`: at most bufferLength - 1
// characters, then a NUL. Returns the number of characters copied; 0 when the
// id has no text, and also for a null buffer or a bufferLength below 1 (the
// buffer is then left untouched).
SKVLAN3_EXPORT int SKVLAN3_LoadString(unsigned int id, char16_t *buffer, int bufferLength);

// The type under which the program resolves the entry point.
typedef int (*SKVLAN3_LoadStringFunction)(unsigned int id, char16_t *buffer, int bufferLength);
}
