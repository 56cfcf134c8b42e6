/*
 * Halvory: the environment-variable plug-in.
 *
 * A host fills its context record with a list of NAME=VARIABLE items separated
 * by "|" and with its callback, and calls AdvancedEntry. For every usable item,
 * in the order of the list, the plug-in reads the environment variable VARIABLE
 * and calls the callback with NAME and the variable's value (the empty text when
 * the variable is not set). Both texts belong to the plug-in and are valid only
 * until the callback returns.
 *
 * Items without "=" are skipped, so are items longer than 511 characters; a
 * last item (one not followed by "|") is handled only when it is at least two
 * characters long. A value longer than 4095 characters is passed as the empty
 * text. AdvancedEntry returns 1 in every case.
 */
#ifndef HALVORY_H
#define HALVORY_H

#include <stdint.h>

/* On 32-bit x86 the called function removes its arguments from the stack. */
#if defined(_WIN32)
#define HALVORY_CALL __stdcall
#elif defined(__i386__)
#define HALVORY_CALL __attribute__((stdcall))
#else
#define HALVORY_CALL
#endif

#if defined(_WIN32)
#if defined(HALVORY_BUILDING)
#define HALVORY_API __declspec(dllexport)
#else
#define HALVORY_API __declspec(dllimport)
#endif
#else
#define HALVORY_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The host's callback: the NAME of an item and the value of its variable. Its
 * result is not looked at. */
typedef int32_t(HALVORY_CALL *HalvorySetValue)(const char *name, const char *value);

/* The host's context record: pointer-sized fields, so that a 32-bit build has
 * the list at bytes 24-27 and the callback at bytes 48-51. The plug-in reads
 * the two named fields only and writes nothing. */
typedef struct EntryContext {
    void *hostFieldsBeforeList[6];
    const char *nameValueList; /* zero-terminated 8-bit text of NAME=VARIABLE items */
    void *hostFieldsBeforeCallback[5];
    HalvorySetValue setValue;
} EntryContext;

HALVORY_API int32_t HALVORY_CALL AdvancedEntry(const EntryContext *context);

/* The type of AdvancedEntry, for hosts that look it up at run time. */
typedef int32_t(HALVORY_CALL *AdvancedEntryFunction)(const EntryContext *context);

#ifdef __cplusplus
}
#endif

#endif
