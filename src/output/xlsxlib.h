#pragma once
// libxlsxwriter, loaded the first time a workbook is written. Most runs write none, yet linking it made
// every start of the program map it and the TLS library it brings (libcrypto), some 5 ms of each start.
// The functions keep their libxlsxwriter names: xlsxlib::functions().workbook_close(wb).

#include <xlsxwriter.h>

namespace xlsxlib {

#define OUTPUT_XLSX_FUNCTIONS(X)                                                                             \
    X(format_set_bold)                                                                                       \
    X(format_set_num_format)                                                                                 \
    X(lxw_strerror)                                                                                          \
    X(lxw_workbook_free)                                                                                     \
    X(workbook_add_format)                                                                                   \
    X(workbook_add_worksheet)                                                                                \
    X(workbook_close)                                                                                        \
    X(workbook_new_opt)                                                                                      \
    X(worksheet_autofilter)                                                                                  \
    X(worksheet_freeze_panes)                                                                                \
    X(worksheet_set_column_pixels)                                                                           \
    X(worksheet_write_number)                                                                                \
    X(worksheet_write_string)

struct Functions {
#define OUTPUT_XLSX_MEMBER(name) decltype(&::name) name = nullptr;
    OUTPUT_XLSX_FUNCTIONS(OUTPUT_XLSX_MEMBER)
#undef OUTPUT_XLSX_MEMBER
};

// The library's functions, loaded on the first call; throws std::runtime_error (in Portuguese) when
// libxlsxwriter cannot be loaded.
const Functions &functions();

} // namespace xlsxlib
