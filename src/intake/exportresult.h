#pragma once
// What a bank writer hands back to the export run, and the values it reads
// from one report row.

#include <QDate>
#include <QString>

#include <array>

// How a bank file is laid out, for the "File Description:" block of the
// summary review file.
struct FormatDescription {
    int fileLayout = 0;              // 1 fixed width, 3 delimited with fixed field lengths, else delimited
    QString delimiter;               // for delimited layouts: ",", Tab or any other text
    bool bankSpecificFormat = false; // false: the bank publishes no format of its own
    bool describeFormat = false;     // true: the block is written at all
    bool hasHeaderRecord = false;
    bool hasTrailerRecord = false;
    bool showRecordTypes = false;
};

// Number of field description slots of one result.
constexpr int kFieldDescriptionSlots = 20;

// The record every bank writer returns: why checks stayed out, and how the
// file it wrote is laid out. A writer starts from a default-built result.
struct ExportResult {
    int exportedCount = 0;
    int blankNumberCount = 0;
    int nonNumericNumberCount = 0;
    int clearedCount = 0;
    int voidedCount = 0;
    int zeroAmountCount = 0;
    int notVoidedCount = 0;
    int priorExportCount = 0;
    int noPayeeCount = 0;
    int noStreetCount = 0;
    int noCityCount = 0;
    int noStateCount = 0;
    int noZipCount = 0;
    int noCountryCount = 0;
    int invalidZipCount = 0;
    int disallowedCountryCount = 0;
    int otherReasonCount = 0;

    FormatDescription formatDescription;
    // Slot n (1 to 20) is fieldDescriptions[n - 1]: "" when free, else one
    // field description line (seven Tab-separated parts).
    std::array<QString, kFieldDescriptionSlots> fieldDescriptions;
};

// The values a writer derives from one report row (never stored).
struct CheckRow {
    QString checkNumber;    // "Document Number"
    QDate issueDate;        // "Date"
    double checkAmount = 0; // the negated "Amount", or getVoidedAmount of the memo for a void
    QString payeeName;      // getPayeeName
    QString memo;           // "Description"
    QString clearedStatus;  // "Cleared"
};
