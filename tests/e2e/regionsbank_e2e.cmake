# One export end to end: a fresh settings store, the sample report workbook,
# the "Regions Bank" format, the button pressed once, the success window. The bank file's bytes
# are the Regions Bank records of the two uncleared checks, worked out by
# hand (account 10, check number 10, cents 10, MMDDYY, payee 15, "P").

include(${CMAKE_CURRENT_LIST_DIR}/e2e_steps.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
write_report_workbook()

export_with("${DRIVER}" --config "${WORK}/config" --now 2024-03-05T13:07:09
    --pref "savedAccts=|Main"
    --pref "myAccount=Main"
    --pref "MainreportFileName=${WORK}/Transactions.xlsx"
    --pref "MainbankList=Regions Bank"
    --pref "MainaccountID=12345678"
    --pref "MainfileName=${WORK}/regions.txt"
    --pref "MainskipPriorChecks=1"
    --pref "MainbatchNum=3"
    --click-create)

# No message box; the success window with the run's summary (its caption's
# build number is the program's own).
string(REGEX REPLACE "^QVN Vorlith - QB Online - [0-9]+\\.[0-9][0-9]\\|" "QVN Vorlith - QB Online - BUILD|" out "${out}")
set(expected_out "QVN Vorlith - QB Online - BUILD|Created ${WORK}/regions.txt with 2 check records.\\n\\n")
string(APPEND expected_out "Additional Information:\\n")
string(APPEND expected_out " - Found 4 checks on the QuickBooks report.\\n")
string(APPEND expected_out " - Skipped 1 check because the check number is blank.\\n")
string(APPEND expected_out " - Skipped 1 check because it has been marked cleared or reconciled.\\n\\n")
string(APPEND expected_out "Notes:\\n- Do not open the PositivePay file in Excel for review because Excel will ")
string(APPEND expected_out "reformat it. Instead, use a text editor like Notepad to review the file's contents.\\n\\n")
string(APPEND expected_out "- To see details, select the option to create a review file, which can be opened in ")
string(APPEND expected_out "Excel, and then re-create the positive-pay file. The review file will list all checks ")
string(APPEND expected_out "found and whether they were included or excluded.\n")
if(NOT out STREQUAL expected_out)
  message(FATAL_ERROR "unexpected boxes:\n${out}\nexpected:\n${expected_out}")
endif()

set(expected_file "")
#                              account   number    cents     date   payee          code
string(APPEND expected_file "0012345678" "0000001001" "0000012550" "010524" "Acme Paper Co. " "P\r\n")
string(APPEND expected_file "0012345678" "0000001003" "0000004025" "012024" "Jane Roe       " "P\r\n")
# Compared byte for byte.
file(WRITE "${WORK}/expected.txt" "${expected_file}")
file(READ "${WORK}/expected.txt" expected_hex HEX)
file(READ "${WORK}/regions.txt" written_hex HEX)
if(NOT written_hex STREQUAL expected_hex)
  message(FATAL_ERROR "bank file differs:\n${written_hex}\nexpected:\n${expected_hex}")
endif()
