/*
 * A single macro lists the libpq functions the driver calls. Functions expands it into one pointer
 * member per name, and libpq.cpp expands it again to fill each pointer from the loaded library by
 * the same name. Adding a function to the list is enough for both the member and its loading to
 * follow. Callers reach every function through the table, never through libpq's own symbols, which
 * is what keeps the library unmapped until a server connection opens.
 */
#pragma once
// libpq, loaded the first time a server connection opens. A shop on SQLite then never maps it nor the
// twenty libraries it brings (TLS, Kerberos, LDAP), which cost every start of the program some 8 ms.
// The functions keep their libpq names: pq().PQexec(conn, text).

#include <libpq-fe.h>

namespace sql::libpq {

// Takes a macro X and applies it to each name in turn. Each entry must be spelled exactly as the
// function is declared in libpq-fe.h, because the member's type comes from that declaration and
// the loader looks the symbol up by the stringised name.
#define SQL_LIBPQ_FUNCTIONS(X)                                                                               \
    X(PQcancel)                                                                                              \
    X(PQclear)                                                                                               \
    X(PQcmdTuples)                                                                                           \
    X(PQconnectdb)                                                                                           \
    X(PQconnectdbParams)                                                                                     \
    X(PQconsumeInput)                                                                                        \
    X(PQerrorMessage)                                                                                        \
    X(PQexec)                                                                                                \
    X(PQexecParams)                                                                                          \
    X(PQexecPrepared)                                                                                        \
    X(PQfinish)                                                                                              \
    X(PQfname)                                                                                               \
    X(PQfreeCancel)                                                                                          \
    X(PQftype)                                                                                               \
    X(PQgetCancel)                                                                                           \
    X(PQgetisnull)                                                                                           \
    X(PQgetlength)                                                                                           \
    X(PQgetResult)                                                                                           \
    X(PQgetvalue)                                                                                            \
    X(PQisBusy)                                                                                              \
    X(PQnfields)                                                                                             \
    X(PQprepare)                                                                                             \
    X(PQputCopyData)                                                                                         \
    X(PQputCopyEnd)                                                                                          \
    X(PQresultErrorMessage)                                                                                  \
    X(PQresultStatus)                                                                                        \
    X(PQsendQueryParams)                                                                                     \
    X(PQsetNoticeProcessor)                                                                                  \
    X(PQsetSingleRowMode)                                                                                    \
    X(PQstatus)                                                                                              \
    X(PQtransactionStatus)

// Every member starts as nullptr. The table handed out by functions() is the one the loader has
// filled, so code should take the functions from there and not build a Functions of its own.
struct Functions {
// decltype(&::name) gives the exact pointer type of libpq's declaration, so calls through the
// table are checked like direct calls. The leading :: makes the name refer to libpq's global
// function rather than the member being declared.
#define SQL_LIBPQ_MEMBER(name) decltype(&::name) name = nullptr;
    SQL_LIBPQ_FUNCTIONS(SQL_LIBPQ_MEMBER)
#undef SQL_LIBPQ_MEMBER
};

// The library's functions, loaded on the first call; throws sql::Error when libpq cannot be loaded.
const Functions &functions();

} // namespace sql::libpq
