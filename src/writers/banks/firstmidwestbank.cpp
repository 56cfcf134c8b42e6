// "First Midwest Bank - Payee" and "First Midwest Bank - Traditional": the
// same check data in two fixed-width layouts of one detail record per check,
// no header and no trailer.

#include "writers/writerkit.h"

// 100 characters; the payee as the report gives it.
ExportResult writeFirstMidwestBankPayee(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(100, {
        zeroFilled(10, Value::Cents),
        field(issueDate(QStringLiteral("MMDDYYYY"))),
        zeroFilled(12, Value::CheckNumber),
        zeroFilled(15, Value::AccountID),
        constant(QStringLiteral("0000000000")),
        blankFilled(40, Value::Payee),
        field(recordCode(QStringLiteral("0"), QStringLiteral("3"))),
        filler(4),
    });
    return runWriter(context, plan);
}

// 80 characters, beginning "C64200"; the record code "RA" for an issued
// check and "VA" for a void.
ExportResult writeFirstMidwestBankTraditional(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(80, {
        constant(QStringLiteral("C64200")),
        zeroFilled(10, Value::AccountID),
        filler(1),
        field(recordCode(QStringLiteral("R"), QStringLiteral("V"))),
        constant(QStringLiteral("A")),
        filler(1),
        zeroFilled(10, Value::CheckNumber),
        zeroFilled(10, Value::Cents),
        field(issueDate(QStringLiteral("MMDDYY"))),
        blankFilled(20, Value::Payee),
        filler(14),
    });
    return runWriter(context, plan);
}
