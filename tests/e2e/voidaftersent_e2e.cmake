# A check sent as issued and voided later reaches the bank as a void, with
# "skip checks included in prior exports" on. The first export sends checks
# 1001 and 1003; the second starts from the history that export keeps (the
# driver begins every run with fresh settings, so it is given as a setting)
# over the report in which 1001 is voided: its file holds exactly the void
# record of 1001, and 1003 is skipped.

include(${CMAKE_CURRENT_LIST_DIR}/e2e_steps.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(export_once workbook_args bank_file history)
  write_report_workbook(${workbook_args})
  export_with("${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:07:09
      --pref "savedAccts=|Main"
      --pref "myAccount=Main"
      --pref "MainreportFileName=${WORK}/Transactions.xlsx"
      --pref "MainbankList=Regions Bank"
      --pref "MainaccountID=12345678"
      --pref "MainfileName=${WORK}/${bank_file}"
      --pref "MainskipPriorChecks=1"
      --pref "MainexportedTransactions=${history}"
      --click-create)
endfunction()

function(expect_file bank_file expected)
  file(WRITE "${WORK}/expected-${bank_file}" "${expected}")
  file(READ "${WORK}/expected-${bank_file}" expected_hex HEX)
  file(READ "${WORK}/${bank_file}" written_hex HEX)
  if(NOT written_hex STREQUAL expected_hex)
    message(FATAL_ERROR "${bank_file} differs:\n${written_hex}\nexpected:\n${expected_hex}")
  endif()
endfunction()

export_once("" first.txt "")
#                              account   number    cents     date   payee          code
set(first "0012345678" "0000001001" "0000012550" "010524" "Acme Paper Co. " "P\r\n"
          "0012345678" "0000001003" "0000004025" "012024" "Jane Roe       " "P\r\n")
string(CONCAT first ${first})
expect_file(first.txt "${first}")

export_once("--void;1001" second.txt "1003|001|01/20/2024|Jane Roe,1001|001|01/05/2024|Acme Paper Co.,")
string(CONCAT second "0012345678" "0000001001" "0000012550" "010524" "Acme Paper Co. " "V\r\n")
expect_file(second.txt "${second}")
