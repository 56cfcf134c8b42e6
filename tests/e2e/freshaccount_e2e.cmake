# The first run on a fresh account: a home folder without a Documents folder
# and no output file remembered. The bank file goes into the Documents folder,
# made for it, and the settings backup to its proposed path there succeeds.

include(${CMAKE_CURRENT_LIST_DIR}/e2e_steps.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
write_report_workbook()

export_with(${CMAKE_COMMAND} -E env "HOME=${WORK}/home"
  "${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:07:09
  --pref "savedAccts=|Main"
  --pref "myAccount=Main"
  --pref "MainreportFileName=${WORK}/Transactions.xlsx"
  --pref "MainbankList=Regions Bank"
  --pref "MainaccountID=12345678"
  --click-create --export-settings)

set(documents "${WORK}/home/Documents")
set(bank_file "${documents}/PositivePay Export.txt")
set(backup "${documents}/QVN Vorlith - QB Online Settings.DAT")
string(FIND "${out}" "|Created ${bank_file} with 2 check records." at)
if(at EQUAL -1)
  message(FATAL_ERROR "no success summary for ${bank_file}:\n${out}")
endif()
string(FIND "${out}" "QVN Vorlith - QB Online|Finished Exporting settings to ${backup}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the settings backup did not finish:\n${out}")
endif()
foreach(file IN ITEMS "${bank_file}" "${backup}")
  file(SIZE "${file}" size)
  if(NOT size GREATER 0)
    message(FATAL_ERROR "${file} is empty")
  endif()
endforeach()
file(READ "${backup}" backup_text)
string(FIND "${backup_text}" "\"MainaccountID\",\"12345678\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the settings backup lacks the account's settings:\n${backup_text}")
endif()
