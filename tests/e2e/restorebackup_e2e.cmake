# A settings backup restored after an export never brings back checks already
# sent. The backup is taken while the history holds one old check; an export
# then sends checks 1001 and 1003; the backup is imported as the Backup menu
# does, and the next export over the same report finds both sent: the bank
# file stays as it was, and the books keep the export's entries and numbers.

include(${CMAKE_CURRENT_LIST_DIR}/e2e_steps.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
write_report_workbook()

set(run ${CMAKE_COMMAND} -E env "HOME=${WORK}/home" "${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:07:09)
set(backup "${WORK}/home/Documents/QVN Vorlith - QB Online Settings.DAT")
set(bank_file "${WORK}/first.txt")

# The backup, before any export.
execute_process(COMMAND ${run}
    --pref "savedAccts=|Main"
    --pref "myAccount=Main"
    --pref "MainreportFileName=${WORK}/Transactions.xlsx"
    --pref "MainbankList=Regions Bank"
    --pref "MainaccountID=12345678"
    --pref "MainfileName=${bank_file}"
    --pref "MainskipPriorChecks=1"
    --pref "MainexportedTransactions=900|001|01/02/2024|Old Payee,"
    --pref "MainbatchNum=1"
    --pref "exportCount=0"
    --export-settings
  OUTPUT_VARIABLE printed)
if(NOT EXISTS "${backup}")
  message(FATAL_ERROR "no settings backup was made:\n${printed}")
endif()

# The export, over the settings kept.
export_with(${run} --keep --click-create)
string(FIND "${out}" "|Created ${bank_file} with 2 check records." at)
if(at EQUAL -1)
  message(FATAL_ERROR "the export did not send both checks:\n${out}")
endif()
file(READ "${bank_file}" sent_hex HEX)

# The restore, then the same export again, then a backup of the books.
export_with(${run} --keep --import-settings "${backup}" --click-create --export-settings)
foreach(expected IN ITEMS "|Finished Importing settings!\n" "The existing file ${bank_file} was left as it was.")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "\"${expected}\" is missing:\n${out}")
  endif()
endforeach()
file(READ "${bank_file}" kept_hex HEX)
if(NOT kept_hex STREQUAL sent_hex)
  message(FATAL_ERROR "the bank file was replaced after the restore")
endif()
file(READ "${backup}" books)
foreach(expected IN ITEMS
    "\"MainexportedTransactions\",\"1003|001|01/20/2024|Jane Roe,1001|001|01/05/2024|Acme Paper Co.,900|001|01/02/2024|Old Payee,\""
    "\"MainbatchNum\",\"2\""
    "\"exportCount\",\"1\"")
  string(FIND "${books}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the books after the restore lack ${expected}:\n${books}")
  endif()
endforeach()
