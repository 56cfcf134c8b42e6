# A run killed at a moment of its commit: right after its journal, after its
# books, after its bank file was placed. The next start settles it, and then
# the bank file and the books agree: the old file with the old books, or the
# new file with the new books.

include(${CMAKE_CURRENT_LIST_DIR}/e2e_steps.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
write_report_workbook()

foreach(moment IN ITEMS journal books placed)
  file(WRITE "${WORK}/bank.txt" "the file not uploaded yet\n")
  execute_process(COMMAND "${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:07:09
      --pref "savedAccts=|Main"
      --pref "myAccount=Main"
      --pref "MainreportFileName=${WORK}/Transactions.xlsx"
      --pref "MainbankList=Regions Bank"
      --pref "MainaccountID=12345678"
      --pref "MainfileName=${WORK}/bank.txt"
      --pref "MainskipPriorChecks=1"
      --pref "MainbatchNum=3"
      --pref "exportCount=5"
      --die-after ${moment}
      --click-create
    RESULT_VARIABLE killed OUTPUT_QUIET ERROR_QUIET)
  if(killed EQUAL 0 OR killed EQUAL 1)
    message(FATAL_ERROR "${moment}: the run was not killed (${killed})")
  endif()
  # Killed after its books, the run is recorded as sent in no file until the
  # next start.
  if(moment STREQUAL "books")
    file(GLOB histories "${WORK}/config/QVN/*files/Prefs/MainexportedTransactions")
    file(READ "${histories}" history)
    string(FIND "${history}" "|003|" recorded)
    if(recorded EQUAL -1)
      message(FATAL_ERROR "books: the killed run stored no books:\n${history}")
    endif()
  endif()
  # The next start.
  execute_process(COMMAND "${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:08:00 --keep
    OUTPUT_VARIABLE started ERROR_QUIET)

  file(READ "${WORK}/bank.txt" bank)
  file(GLOB histories "${WORK}/config/QVN/*files/Prefs/MainexportedTransactions")
  set(history "")
  if(histories)
    file(READ "${histories}" history)
  endif()
  file(GLOB settings_file "${WORK}/config/QVN/QVN Vorlith QBO.ini")
  file(READ "${settings_file}" settings)
  file(GLOB journals "${WORK}/config/QVN/*.journal")
  if(journals)
    message(FATAL_ERROR "${moment}: a journal is left: ${journals}")
  endif()
  if(bank STREQUAL "the file not uploaded yet\n")
    set(kept FALSE)
  else()
    set(kept TRUE)
  endif()
  string(FIND "${history}" "|003|" recorded)
  string(FIND "${settings}" "MainbatchNum=4\n" advanced)
  string(FIND "${settings}" "exportCount=6\n" counted)
  if(kept AND (recorded EQUAL -1 OR advanced EQUAL -1 OR counted EQUAL -1))
    message(FATAL_ERROR "${moment}: the new bank file without the new books:\n${history}\n${settings}")
  endif()
  if(NOT kept AND (NOT recorded EQUAL -1 OR NOT advanced EQUAL -1 OR NOT counted EQUAL -1))
    message(FATAL_ERROR "${moment}: the old bank file with the new books:\n${history}\n${settings}")
  endif()
  if(moment STREQUAL "placed" AND NOT kept)
    message(FATAL_ERROR "placed: the bank file in place was not kept")
  endif()
  if(NOT moment STREQUAL "placed" AND kept)
    message(FATAL_ERROR "${moment}: a bank file was placed")
  endif()
endforeach()
