// "OceanFirst - Fixed Width": one record of 90 characters per check, voids
// taken, the layout described in the review file.

#include "writers/writerkit.h"

// Every field is given a name and type through describe, and these make up the layout that the
// review file lists.
ExportResult writeOceanFirstFixedWidth(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    // This format block replaces whatever format reasonedFrame set. Layout 1 goes with this
    // fixed-width record, as layout 2 goes with the comma-separated writers.
    plan.format = {.fileLayout = 1, .bankSpecificFormat = true, .describeFormat = true};
    // The widths given here add up to 82 of the 90 characters. Numbers are zero-filled, and the
    // payee is cleaned with the listed punctuation and then blank-filled to 45.
    plan.detail = fixedRecord(
        90,
        {
            zeroFilled(16, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(4)).describe(QStringLiteral("Issue Date")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"), QStringLiteral("I/V"),
                          QStringLiteral("I for Issue & V for void")),
            blankFilled(45, cleanedPayee(QStringLiteral(".)($-?@#!%&_;~|=+'")))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
