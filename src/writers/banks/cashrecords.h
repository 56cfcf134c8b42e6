#pragma once
// Records that several bank formats share.

#include "writers/writerkit.h"

#include <initializer_list>

// The CoBANK record (also MICASH and First Midwest Traditional), width
// characters: "C", the bank number, "00", the account zero-filled to 10, a
// blank, "R" for an issued check or "V" for a void, "A", a blank, the check
// number and the amount in cents each zero-filled to 10, the check date
// MMDDYY, then the payee fields.
RecordLayout cobankRecord(int width, const Field &bankNumber, std::initializer_list<Field> payeeFields);

// The Citizens Bank standard record of 180 characters: the account, the
// check number and the amount in cents each zero-filled to 10, the check
// date MMDDYY (today's for a void), a blank or "V", 15 blanks, the payee
// blank-filled to 60 and 68 blanks.
RecordLayout citizensStandardRecord();

// The PNC Pinacle trailer, width characters: "T", the bank id zero-filled to
// 3, the account to 10, 7 blanks, the number of checks written to 10 and
// their total in cents to 12, blanks to the end.
RecordLayout pncPinacleTrailer(int width);
