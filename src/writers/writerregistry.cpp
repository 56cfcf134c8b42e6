/*
 * Maps each bank format name the user can pick to the writer function that produces its file, plus
 * at most one extra setting that tells a shared writer which variant to make. The table in
 * writerEntries is built once and never changed. findWriterEntry indexes it by name on first use.
 * callBankWriter does the whole dispatch: it looks the name up, copies the row's extra setting
 * into the WriterContext with applyExtraValue, and only then calls the writer. The writer
 * therefore sees the variant of the row it was picked through.
 */
#include "writers/writerregistry.h"

#include "writers/bankwriters.h"

#include <QHash>

// A row of a writer that exists, and of one that is still to be built: when a
// writer is built, its row changes from PLANNED to BUILT (one line, so that
// rows changed at the same time by different people merge cleanly).
#define BUILT(writer) QStringLiteral(#writer), &writer
// Uses only the stringized name and stores a null writer, so a planned row compiles even though no
// function of that name is declared yet. callBankWriter treats such a row exactly like an unknown
// name and returns no result.
#define PLANNED(writer) QStringLiteral(#writer), nullptr

// The one table of writer rows, built on the first call and returned by reference for the life of
// the program. findWriterEntry keeps pointers into its elements, so the vector must never be
// modified or reallocated after it is built.
const QVector<WriterEntry> &writerEntries()
{
    // Each row is the shown format name, then the two values BUILT or PLANNED expands to (the
    // writer's name as text and its address), then optionally an ExtraValue kind and its value.
    // One writer can serve several rows that differ only in the extra value. For example,
    // writeGenericDelimited serves "Generic Bank - CSV" with FormatVariant 1 and "Generic Bank -
    // TAB" with FormatVariant 2. Likewise writeTruistBankSunTrustFixedWidth serves two rows, with
    // IncludePayee false and true. Rows of kind BankCode, AccountNumber or BankFormatName carry a
    // kind but no value here.
    static const QVector<WriterEntry> entries{
        {QStringLiteral("Allegiance Bank - TX"), BUILT(writeAllegianceBankTx)},
        {QStringLiteral("Amegy Bank of Texas"), BUILT(writeAmegyBankOfTexas)},
        {QStringLiteral("Amerant Bank"), BUILT(writeAmerantBank)},
        {QStringLiteral("American Bank - MD"), BUILT(writeAmericanBankMd)},
        {QStringLiteral("American National Bank - Omaha"), BUILT(writeAmericanNationalBankOmaha)},
        {QStringLiteral("Anchor Bank of Minnesota - CSV"), BUILT(writeAnchorBankOfMinnesotaCsv)},
        {QStringLiteral("BancFirst - Positive Pay"), BUILT(writeBancFirstPositivePay)},
        {QStringLiteral("Bank of America"), BUILT(writeBankOfAmerica)},
        {QStringLiteral("Bank of America - ARP/Payee Positive Pay"), BUILT(writeBankOfAmericaArpPayee),
         ExtraValue::ArpCountry, QStringLiteral("USA")},
        {QStringLiteral("Bank of America - ARP/Payee Positive Pay Canada"), BUILT(writeBankOfAmericaArpPayee),
         ExtraValue::ArpCountry, QStringLiteral("CANADA")},
        {QStringLiteral("Bank of America - Cash Pro CSV"), BUILT(writeBankOfAmericaCashProCsv),
         ExtraValue::FormatVariant, 1},
        {QStringLiteral("Bank of America - Cash Pro CSV 2"), BUILT(writeBankOfAmericaCashProCsv),
         ExtraValue::FormatVariant, 2},
        {QStringLiteral("Bank of America - Cash Pro CSV IMPACS"), BUILT(writeBankOfAmericaCashProCsvImpacs)},
        {QStringLiteral("Bank of America - Cash Pro Online CSV"), BUILT(writeBankOfAmericaCashProOnlineCsv)},
        {QStringLiteral("Bank of America - DRS Platform"), BUILT(writeBankOfAmericaDrsPlatform), ExtraValue::BankCode},
        {QStringLiteral("Bank of America - SMS Platform"), BUILT(writeBankOfAmericaSmsPlatform)},
        {QStringLiteral("Bank of Greene County"), BUILT(writeBankOfGreeneCounty)},
        {QStringLiteral("Bank of the West"), BUILT(writeBankOfTheWest)},
        {QStringLiteral("Bank United - CSV"), BUILT(writeBankUnitedCsv)},
        {QStringLiteral("Bankwell"), BUILT(writeBankwell)},
        {QStringLiteral("BBVA Bank - CSV"), BUILT(writeBbvaBankCsv)},
        {QStringLiteral("Bennington State Bank"), BUILT(writeBenningtonFirstHeritageCsv)},
        {QStringLiteral("BMO Canada - DCH"), BUILT(writeBmoCanadaDch)},
        {QStringLiteral("BMO Harris Bank"), BUILT(writeBmoHarrisBank)},
        {QStringLiteral("BOK Financial Bank - CSV"), BUILT(writeBokFinancialBankCsv)},
        {QStringLiteral("Busey Bank"), BUILT(writeBuseyBank)},
        {QStringLiteral("Cadence Bank - CSV"), BUILT(writeCadenceBankCsv)},
        {QStringLiteral("California Bank of Commerce"), BUILT(writeCaliforniaBankOfCommerce)},
        {QStringLiteral("California Bank Trust"), BUILT(writeCaliforniaBankTrust)},
        {QStringLiteral("Cambridge Savings Bank - CSV"), BUILT(writeCambridgeSavingsBankCsv)},
        {QStringLiteral("Capital One Bank"), BUILT(writeCapitalOneBank)},
        {QStringLiteral("Capital One Bank - Payee"), BUILT(writeCapitalOneBankPayee)},
        {QStringLiteral("Capital One Bank - Payee - CSV"), BUILT(writeCapitalOneBankPayeeCsv)},
        {QStringLiteral("Capital One Bank - Payee with Trailer"), BUILT(writeCapitalOneBankPayeeWithTrailer)},
        {QStringLiteral("Centennial Bank (My100Bank)"), BUILT(writeCentennialBank)},
        {QStringLiteral("Chase - ARP Standard"), BUILT(writeChaseArpStandard)},
        {QStringLiteral("Chase - CSV"), BUILT(writeChaseCsv)},
        {QStringLiteral("CIBC - Fixed Width"), BUILT(writeCibcFixedWidth)},
        {QStringLiteral("CIBC Bank USA - MICASH"), BUILT(writeMicashFamily), ExtraValue::BankFormatName},
        {QStringLiteral("Citibank - CitiDirect NA"), BUILT(writeCitibankCitiDirectNa)},
        {QStringLiteral("Citibank - CitiDirect SDR"), BUILT(writeCitibankCitiDirectSdr)},
        {QStringLiteral("Citibank - Standard Positive Pay"), BUILT(writeCitibankStandardPositivePay),
         ExtraValue::BankCode},
        {QStringLiteral("Citibank - Standard Positive Pay - CSV"), BUILT(writeCitibankStandardPositivePayCsv),
         ExtraValue::BankCode},
        {QStringLiteral("Citizen Union Bank"), BUILT(writeCitizenUnionBank)},
        {QStringLiteral("Citizens Bank - accessOPTIMA - Payee - CSV"), BUILT(writeCitizensBankAccessOptimaPayeeCsv)},
        {QStringLiteral("Citizens Bank - accessOPTIMA - Payee - Fixed Width"),
         BUILT(writeCitizensBankAccessOptimaPayeeFixedWidth)},
        {QStringLiteral("Citizens Bank - MI/OH/WI"), BUILT(writeCitizensBankMiOhWi)},
        {QStringLiteral("Citizens Bank - Standard Input Format - Payee - Fixed Width"),
         BUILT(writeCitizensBankStandardInputPayeeFixedWidth)},
        {QStringLiteral("Citizens Business Bank - California"), BUILT(writeCitizensBusinessBankCalifornia)},
        {QStringLiteral("City National Bank - Fixed Width"), BUILT(writeCityNationalBankFixedWidth)},
        {QStringLiteral("City National Bank - Payee 140 - CSV"), BUILT(writeCityNationalBankPayee140Csv)},
        {QStringLiteral("City National Bank - Payee 50 - CSV"), BUILT(writeCityNationalBankPayee50Csv)},
        {QStringLiteral("City National Bank - Payee 50 - Fixed Width"), BUILT(writeCityNationalBankPayee50FixedWidth)},
        {QStringLiteral("CNB Bank & Trust"), BUILT(writeCnbBankTrust)},
        {QStringLiteral("CNL Bank"), BUILT(writeCnlBank)},
        {QStringLiteral("Coastal Bank and Trust (Synovus Bank) - MICASH"), BUILT(writeMicashFamily),
         ExtraValue::BankFormatName},
        {QStringLiteral("CoBANK"), BUILT(writeCoBank)},
        {QStringLiteral("CoBANK - MICASH"), BUILT(writeMicashFamily), ExtraValue::BankFormatName},
        {QStringLiteral("Cogent Bank - CSV"), BUILT(writeCogentBankCsv)},
        {QStringLiteral("Colorado Business Bank"), BUILT(writeColoradoBusinessBank)},
        {QStringLiteral("Columbia Bank - Payee Positive Pay - CSV"), BUILT(writeColumbiaBankPayeePositivePayCsv)},
        {QStringLiteral("Columbia State Bank - CSV"), BUILT(writeColumbiaStateBankCsv)},
        {QStringLiteral("Comerica Bank - ARP Payee"), BUILT(writeComericaBankArpPayee)},
        {QStringLiteral("Commerce Bank"), BUILT(writeCommerceBank)},
        {QStringLiteral("ConnectOne Bank - CSV"), BUILT(writeConnectOneBankCsv)},
        {QStringLiteral("ConnectOne Bank - Legacy FNB Long Island"), BUILT(writeConnectOneBankLegacyFnbLongIsland)},
        {QStringLiteral("Dollar Bank - Fixed Width"), BUILT(writeDollarBankFixedWidth)},
        {QStringLiteral("Eastern Bank"), BUILT(writeEasternBank)},
        {QStringLiteral("EH Private Bank"), BUILT(writeEhPrivateBank)},
        {QStringLiteral("Fifth Third Bank"), BUILT(writeFifthThirdBank)},
        {QStringLiteral("Fifth Third Bank - CSV"), BUILT(writeFifthThirdBankCsv)},
        {QStringLiteral("First American Bank Illinois - CSV"), BUILT(writeFirstAmericanBankIllinoisCsv)},
        {QStringLiteral("First American Bank Illinois - Fixed Width"), BUILT(writeFirstAmericanBankIllinoisFixedWidth)},
        {QStringLiteral("First Bank of Highland Park"), BUILT(writeFirstBankOfHighlandPark)},
        {QStringLiteral("First Citizens Bank - CSV #1"), BUILT(writeFirstCitizensBankCsv1)},
        {QStringLiteral("First Citizens Bank - CSV #2"), BUILT(writeFirstCitizensBankCsv2)},
        {QStringLiteral("First Citizens Bank - Fixed Width #1"), BUILT(writeFirstCitizensBankFixedWidth1)},
        {QStringLiteral("First Citizens Bank - Fixed Width #2"), BUILT(writeFirstCitizensBankFixedWidth2)},
        {QStringLiteral("First Financial Bank - CSV"), BUILT(writeFirstFinancialBankCsv)},
        {QStringLiteral("First Heritage Bank - CSV"), BUILT(writeBenningtonFirstHeritageCsv)},
        {QStringLiteral("First Horizon Bank - Payee - CSV"), BUILT(writeFirstHorizonBankPayeeCsv)},
        {QStringLiteral("First Horizon Bank - Payee - Fixed Width"), BUILT(writeFirstHorizonBankPayeeFixedWidth)},
        {QStringLiteral("First Midwest Bank - Payee"), BUILT(writeFirstMidwestBankPayee)},
        {QStringLiteral("First Midwest Bank - Traditional"), BUILT(writeFirstMidwestBankTraditional)},
        {QStringLiteral("First National Bank of Ohio"), BUILT(writeFirstNationalBankOfOhio)},
        {QStringLiteral("First National Bank of Pennsylvania - Positive Pay - CSV"),
         BUILT(writeFirstNationalBankOfPennsylvaniaCsv)},
        {QStringLiteral("First Northern Bank"), BUILT(writeFirstNorthernBank)},
        {QStringLiteral("First Republic Bank - CSV"), BUILT(writeFirstRepublicBankCsv)},
        {QStringLiteral("First Security Bank"), BUILT(writeFirstSecurityBank)},
        {QStringLiteral("First Trust Bank - CSV"), BUILT(writeFirstTrustBankCsv)},
        {QStringLiteral("FNB Bank"), BUILT(writeFnbBank)},
        {QStringLiteral("Frost Bank - Legacy"), BUILT(writeFrostBankLegacy), ExtraValue::AccountNumber},
        {QStringLiteral("Frost Bank - Payee CSV"), BUILT(writeFrostBankPayeeCsv)},
        {QStringLiteral("Fulton Bank"), BUILT(writeFultonBank)},
        {QStringLiteral("Generic Bank - CSV"), BUILT(writeGenericDelimited), ExtraValue::FormatVariant, 1},
        {QStringLiteral("Generic Bank - TAB"), BUILT(writeGenericDelimited), ExtraValue::FormatVariant, 2},
        {QStringLiteral("Great Southern Bank - MO"), BUILT(writeGreatSouthernBankMo)},
        {QStringLiteral("Hampshire First Bank"), BUILT(writeHampshireFirstBank)},
        {QStringLiteral("Harris Nesbitt - Issued Checks"), BUILT(writeHarrisNesbittIssuedChecks)},
        {QStringLiteral("Harris Nesbitt - Voided Checks"), BUILT(writeHarrisNesbittVoidedChecks)},
        {QStringLiteral("Heartland Bank"), BUILT(writeHeartlandBank)},
        {QStringLiteral("Heritage Bank Northwest - CSV"), BUILT(writeHeritageBankNorthwestCsv)},
        {QStringLiteral("Heritage Bank Northwest - Direct Check - CSV"),
         BUILT(writeHeritageBankNorthwestDirectCheckCsv)},
        {QStringLiteral("HSBC"), BUILT(writeHsbc)},
        {QStringLiteral("Huntington Bank - CSV"), BUILT(writeHuntingtonBankCsv)},
        {QStringLiteral("Iberia Bank"), BUILT(writeIberiaBank)},
        {QStringLiteral("Investors Bank - CSV"), BUILT(writeInvestorsBankCsv)},
        {QStringLiteral("Jonah Bank of Wyoming"), BUILT(writeJonahBankOfWyoming)},
        {QStringLiteral("JP Morgan Access - PWS Delimited CSV"), BUILT(writeJpMorganAccessPwsDelimitedCsv)},
        {QStringLiteral("KeyBank"), BUILT(writeKeyBank)},
        {QStringLiteral("Liberty Bank"), BUILT(writeLibertyBank)},
        {QStringLiteral("Lowell Five Savings Bank - Tab"), BUILT(writeLowellFiveSavingsBankTab)},
        {QStringLiteral("M&T Bank - CSV (legacy format)"), BUILT(writeMtBankCsvLegacy)},
        {QStringLiteral("M&T Bank - Web InfoPLU$ CSV"), BUILT(writeMtBankWebInfoPlusCsv)},
        {QStringLiteral("MB Financial - Fixed Width"), BUILT(writeMbFinancialFixedWidth)},
        {QStringLiteral("MB Financial - Web Express - CSV"), BUILT(writeMbFinancialWebExpressCsv)},
        {QStringLiteral("Mercantil Bank"), BUILT(writeMercantilBank)},
        {QStringLiteral("Mid Penn Bank"), BUILT(writeMidPennBank)},
        {QStringLiteral("MidFirst Bank"), BUILT(writeMidFirstBank)},
        {QStringLiteral("Minnesota Bank & Trust - MICASH"), BUILT(writeMicashFamily), ExtraValue::BankFormatName},
        {QStringLiteral("MYCASH Standard - 96 Character Payee"), BUILT(writeMicashFamily), ExtraValue::BankFormatName},
        {QStringLiteral("NexBank - TX"), BUILT(writeNexBankTx)},
        {QStringLiteral("Northrim Bank - Tab"), BUILT(writeNorthrimBankTab)},
        {QStringLiteral("OceanFirst - Fixed Width"), BUILT(writeOceanFirstFixedWidth)},
        {QStringLiteral("Old National Bank - CSV"), BUILT(writeOnpointeOldNationalCsv)},
        {QStringLiteral("Onpointe Treasury - CSV"), BUILT(writeOnpointeOldNationalCsv)},
        {QStringLiteral("PlainsCapital Bank - CSV"), BUILT(writePlainsCapitalBankCsv)},
        {QStringLiteral("PNC Pinacle - Delimited - Payee"), BUILT(writePncPinacleDelimitedPayee)},
        {QStringLiteral("PNC Pinacle - Delimited - Payee (Legacy)"), BUILT(writePncPinacleDelimitedPayeeLegacy)},
        {QStringLiteral("PNC Pinacle - Fixed - No Payee"), BUILT(writePncPinacleFixedNoPayee)},
        {QStringLiteral("PNC Pinacle - Fixed - Payee"), BUILT(writePncPinacleFixedPayee)},
        {QStringLiteral("Popular Bank - MYCASH"), BUILT(writeMicashFamily), ExtraValue::BankFormatName},
        {QStringLiteral("Professional Bank Florida - CSV"), BUILT(writeProfessionalBankFloridaCsv)},
        {QStringLiteral("Prosperity Bank - Payee - CSV"), BUILT(writeProsperityBankPayeeCsv)},
        {QStringLiteral("Provident Bank"), BUILT(writeProvidentBank)},
        {QStringLiteral("RBS Citizens Bank"), BUILT(writeRbsCitizensBank)},
        {QStringLiteral("Regions Bank"), BUILT(writeRegionsBank)},
        {QStringLiteral("Regions Bank - iTreasury - CSV"), BUILT(writeRegionsBankITreasuryCsv)},
        {QStringLiteral("Royal Bank of Canada - Disbursement Auditor"),
         BUILT(writeRoyalBankOfCanadaDisbursementAuditor), ExtraValue::BankCode},
        {QStringLiteral("Royal Bank of Canada - Payee Match 2.0"), BUILT(writeRoyalBankOfCanadaPayeeMatch2),
         ExtraValue::BankCode},
        {QStringLiteral("Scotiabank - The Bank of Nova Scotia"), BUILT(writeScotiabank)},
        {QStringLiteral("Signature Bank - Payee - CSV"), BUILT(writeSignatureBankPayeeCsv)},
        {QStringLiteral("Signature Bank - Std ARP"), BUILT(writeSignatureBankStdArp)},
        {QStringLiteral("South State Bank - Payee Verification"), BUILT(writeSouthStateBankPayeeVerification)},
        {QStringLiteral("Sterling Savings Bank of Washington"), BUILT(writeSterlingSavingsBankOfWashington)},
        {QStringLiteral("Suncrest Bank"), BUILT(writeSuncrestBank)},
        {QStringLiteral("TD Bank ARP - Gregorian Date Standard"), BUILT(writeTdBankArpGregorianDateStandard)},
        {QStringLiteral("TD Bank ARP - Standard"), BUILT(writeTdBankArpStandard)},
        {QStringLiteral("TD Bank Canada CFP - 80 Byte"), BUILT(writeTdBankCanadaCfp80Byte)},
        {QStringLiteral("TFNB Your Bank for Life - CSV"), BUILT(writeTfnbYourBankForLifeCsv)},
        {QStringLiteral("Tompkins Trust Company"), BUILT(writeTompkinsTrustCompany)},
        {QStringLiteral("TowneBank - CSV"), BUILT(writeTowneBankCsv)},
        {QStringLiteral("Truist Bank - BB&T Cash Manager - CSV"), BUILT(writeTruistBankBbtCashManagerCsv)},
        {QStringLiteral("Truist Bank - BB&T Cash Manager - Fixed Width"),
         BUILT(writeTruistBankBbtCashManagerFixedWidth)},
        {QStringLiteral("Truist Bank - Digital Treasury - System Defined - CSV"),
         BUILT(writeTruistBankDigitalTreasuryCsv)},
        {QStringLiteral("Truist Bank - Digital Treasury - System Defined - Fixed Width"),
         BUILT(writeTruistBankDigitalTreasuryFixedWidth)},
        {QStringLiteral("Truist Bank - Direct Transmission Standard - Fixed Width"),
         BUILT(writeTruistBankDirectTransmissionFixedWidth)},
        {QStringLiteral("Truist Bank - Integrated Payables Streamlined - Check Print"),
         BUILT(writeTruistBankIntegratedPayablesCheckPrint)},
        {QStringLiteral("Truist Bank - SunTrust - Fixed Width"), BUILT(writeTruistBankSunTrustFixedWidth),
         ExtraValue::IncludePayee, false},
        {QStringLiteral("Truist Bank - SunTrust Payee - Fixed Width"), BUILT(writeTruistBankSunTrustFixedWidth),
         ExtraValue::IncludePayee, true},
        {QStringLiteral("Umpqua Bank"), BUILT(writeUmpquaBank)},
        {QStringLiteral("Union Bank - No Payee - Fixed Width"), BUILT(writeUnionBankNoPayeeFixedWidth)},
        {QStringLiteral("Union Bank - Payee - CSV"), BUILT(writeUnionBankPayeeCsv)},
        {QStringLiteral("Union Bank - Payee - Fixed Width"), BUILT(writeUnionBankPayeeFixedWidth)},
        {QStringLiteral("Union Bank - Payee - Tab"), BUILT(writeUnionBankPayeeTab)},
        {QStringLiteral("United Bank - CT & MA - CSV"), BUILT(writeUnitedBankCtMaCsv)},
        {QStringLiteral("US Bank - Issue Maintenance USB Standard"), BUILT(writeUsBankIssueMaintenanceUsbStandard)},
        {QStringLiteral("Valley Bank"), BUILT(writeValleyBank)},
        {QStringLiteral("Venture Bank"), BUILT(writeVentureBank)},
        {QStringLiteral("Wachovia"), BUILT(writeWachovia), ExtraValue::BankCode},
        {QStringLiteral("Washington Federal - WAFD"), BUILT(writeWashingtonFederalWafd)},
        {QStringLiteral("Wells Fargo - ARP National File - Payee"), BUILT(writeWellsFargoArpNationalFilePayee)},
        {QStringLiteral("Wells Fargo - ARP Register CSV - California"), BUILT(writeWellsFargoArpRegisterCsvCalifornia)},
        {QStringLiteral("Wells Fargo - ARP Standard Inbound"), BUILT(writeWellsFargoArpStandardInbound)},
        {QStringLiteral("Wells Fargo - ASCII (old)"), BUILT(writeWellsFargoAsciiOld)},
        {QStringLiteral("Wells Fargo - CEO Fraud Manager - Payee - CSV"),
         BUILT(writeWellsFargoCeoFraudManagerPayeeCsv)},
        {QStringLiteral("Westamerica Bank - CSV"), BUILT(writeWestamericaBankCsv)},
        {QStringLiteral("Whitney Bank/Hancock Bank"), BUILT(writeWhitneyBankHancockBank)},
        {QStringLiteral("Woodforest Bank - CSV"), BUILT(writeWoodforestBankCsv)},
        {QStringLiteral("Zions Bank - CSV"), BUILT(writeZionsBankCsv)},
    };
    // The function-local static is initialised once, on first use, so every caller gets the same
    // vector and the same element addresses.
    return entries;
}

#undef BUILT
#undef PLANNED

// Finds the row whose format name equals bankFormatName exactly, with case and spacing
// significant. It returns nullptr when there is none. For example, "Generic Bank - TAB" finds its
// row, but "generic bank - tab" finds nothing.
const WriterEntry *findWriterEntry(const QString &bankFormatName)
{
    // The name index is built on the first lookup from writerEntries() and then reused for every
    // later call.
    static const QHash<QString, const WriterEntry *> byName = [] {
        // Maps each name to the address of its row inside the static vector, not to a copy, so the
        // pointer handed out stays valid as long as the table does.
        QHash<QString, const WriterEntry *> index;
        // Rows are inserted in table order. If two rows ever shared a name, insert would replace
        // the earlier pointer, and only the later row could be found.
        for (const WriterEntry &entry : writerEntries())
            index.insert(entry.bankFormatName, &entry);
        // The lambda runs once, and its returned hash initialises the static byName.
        return index;
    }();
    // An absent name yields the nullptr default instead of a default-constructed entry.
    return byName.value(bankFormatName, nullptr);
}

// Copies the row's extra value into the one context field its kind names and leaves every other
// context field as it was. A context reused across calls therefore keeps fields set by an earlier
// row whose kind differed.
void applyExtraValue(const WriterEntry &entry, WriterContext &context)
{
    // The switch lists every ExtraValue kind, so each kind has a handled case and none falls
    // through to writing a field.
    switch (entry.extra) {
    // Chooses between the payee and no-payee forms of a shared writer. For example, "Truist Bank -
    // SunTrust Payee - Fixed Width" stores true and the plain SunTrust row stores false.
    case ExtraValue::IncludePayee:
        // The table gives booleans for this kind, so toBool yields that flag directly.
        context.includePayee = entry.extraValue.toBool();
        break;
    // Selects one numbered layout of a writer that serves several rows, such as Cash Pro CSV 1 or
    // 2, or Generic CSV 1 or TAB 2.
    case ExtraValue::FormatVariant:
        // For "Bank of America - Cash Pro CSV 2" this sets formatVariant to 2.
        context.formatVariant = entry.extraValue.toInt();
        break;
    // Carries the country text of the ARP/Payee rows, "USA" or "CANADA", both served by
    // writeBankOfAmericaArpPayee.
    case ExtraValue::ArpCountry:
        // The text is stored exactly as written in the table, so the writer sees "USA" or "CANADA"
        // unchanged.
        context.arpCountry = entry.extraValue.toString();
        break;
    // Rows with no extra setting get no context change.
    case ExtraValue::None:
    // These kinds have no value in the table, so nothing is copied into the context for them here.
    case ExtraValue::BankCode:
    // Like BankCode, the account number kind copies nothing here and leaves the context as it was.
    case ExtraValue::AccountNumber:
    // The MICASH-family rows all name writeMicashFamily with this kind, yet no name is stored in
    // the context here.
    case ExtraValue::BankFormatName:
        // Every kind that stores nothing ends here with the context unchanged.
        break;
    }
}

// Runs the writer for a format name and returns its ExportResult. It returns std::nullopt when the
// name has no row or the row is PLANNED. A caller can therefore tell "no writer for this format"
// apart from a writer that ran and produced an all-zero result.
std::optional<ExportResult> callBankWriter(const QString &bankFormatName, WriterContext &context)
{
    // The lookup goes through the hash index, so it is an exact-name match on the shown format
    // names.
    const WriterEntry *entry = findWriterEntry(bankFormatName);
    // A null entry means an unknown name and a null writer means a PLANNED row. Both stop here
    // before the context is touched, so a failed dispatch leaves the context unchanged.
    if (!entry || !entry->writer)
        return std::nullopt;
    // Must come before the writer call, because the writer receives this same context and would
    // otherwise miss its row's variant, payee or country setting.
    applyExtraValue(*entry, context);
    // The writer's result is wrapped in the optional unchanged. Whatever the writer shows, writes
    // or counts is its own doing.
    return entry->writer(context);
}
