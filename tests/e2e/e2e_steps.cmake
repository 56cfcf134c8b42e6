# Steps the end-to-end scripts share (WORK, WORKBOOK and DRIVER are given).

# Writes the sample report workbook WORK/Transactions.xlsx; further arguments
# go to the workbook maker.
function(write_report_workbook)
  execute_process(COMMAND "${WORKBOOK}" "${WORK}/Transactions.xlsx" ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the report workbook could not be written (${rc})")
  endif()
endfunction()

# Runs the command given (the driver, its arguments) and fails unless it
# created a bank file; out holds what it printed.
function(export_with)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the export reported no bank file (${rc})\n${printed}\n${err}")
  endif()
  set(out "${printed}" PARENT_SCOPE)
endfunction()
