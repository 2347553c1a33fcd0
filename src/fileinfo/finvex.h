#pragma once

/* The C interface of libfinvex: controls created by ProgID and driven by dispatch identifiers. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FINVEX_EXPORT __attribute__((visibility("default")))

/* Variant types, numbered as their automation counterparts. */
enum
{
    FINVEX_VT_EMPTY = 0,
    FINVEX_VT_I4 = 3,
    FINVEX_VT_BSTR = 8,
    FINVEX_VT_BOOL = 11
};

/* Results. */
enum
{
    FINVEX_OK = 0,
    FINVEX_E_MEMBER = 1, /* no such member, or not readable / writable / callable */
    FINVEX_E_TYPE = 2, /* an argument of the wrong type */
    FINVEX_E_ARGUMENTS = 3, /* the wrong number of arguments */
    FINVEX_E_FAILED = 4 /* the member could not do its work */
};

typedef struct finvex_variant
{
    int32_t type;
    int32_t number; /* FINVEX_VT_I4: the value; FINVEX_VT_BOOL: -1 (True) or 0 (False) */
    uint16_t* text; /* FINVEX_VT_BSTR: UTF-16, zero-terminated; a returned text is freed with finvex_free_string */
    int32_t length; /* FINVEX_VT_BSTR: code units without the terminator */
} finvex_variant;

typedef struct finvex_object finvex_object;

/* NULL when the ProgID names no control of this library. */
FINVEX_EXPORT finvex_object* finvex_create(const char* prog_id);
FINVEX_EXPORT int32_t finvex_get(finvex_object* object, int32_t dispatch_id, finvex_variant* result);
FINVEX_EXPORT int32_t finvex_put(finvex_object* object, int32_t dispatch_id, const finvex_variant* value);
FINVEX_EXPORT int32_t finvex_call(
    finvex_object* object, int32_t dispatch_id, const finvex_variant* arguments, int32_t count, finvex_variant* result);
FINVEX_EXPORT void finvex_free_string(uint16_t* text);
FINVEX_EXPORT void finvex_release(finvex_object* object);

#ifdef __cplusplus
}
#endif
