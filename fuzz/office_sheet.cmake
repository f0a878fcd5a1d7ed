suite_fuzz(NAME office_sheet SOURCE ${SUITE_ROOT}/fuzz/office_sheet.cpp LIBS platform_office)
