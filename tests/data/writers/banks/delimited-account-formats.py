# Writes the golden bank files of the comma- and Tab-separated formats of
# tests/writers/banks/delimitedaccountformats_test.cpp (US Bank to Mercantil
# Bank) from their line layouts:  python3 delimited-account-formats.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from delimitedlines import *

out = sys.argv[1]

ACCT = '12,345678901234567890123456789012345678'  # 38 characters without its comma
BANKID = '0123456789012'
TODAY = '03/09/2025'

LONG = ('Ren\u00e9e & Fils Wholesale, Ltd\r\nNorth Dock\tPaint & Glass, Tile and Stone Supply for Homes, '
        'Shops and Offices of the Whole Eastern Seaboard and of the Gulf Coast States, Puerto Rico, '
        'the Virgin Islands and the Bahamas, Free Delivery')

# The checks a format taking voids accepts, in report order: number cell,
# date (m, d, y), whole cents, void, "Cleared" cell, payee.
checks = [
    ('101', (7, 3, 2026), 1234, False, '', 'Smith, Jones & Co'),
    ('102', (7, 4, 2026), 7500, True, '', 'A  &  B, Inc'),            # a void naming its amount
    ('103', (7, 5, 2026), 0, True, '', 'J. Smith & Co.'),             # a void naming none
    ('104', (7, 6, 2026), 2000, True, 'Cleared', 'Smith & Sons, Inc.'),  # a cleared void of amount 0
    ('A-106', (7, 8, 2026), 100, False, '', LONG),                    # letters, with the option on
    ('107', (7, 9, 2026), 12345678901, False, '', 'Big Check'),       # 12 characters of amount
    ('108', (7, 10, 2026), 900000000000000000, False, '', 'Bigger Check'),  # 19 characters of amount
    ('109', (7, 11, 2026), 500, False, '', 'Tab\tand "Quote", Ltd'),
    ('12345678901234', (7, 12, 2026), 250, False, '', 'Acme Supply, Inc.'),
    ('111', (7, 13, 2026), 2000, False, 'Uncleared', 'Uncle Ared'),
]
# First Trust writes every check, cleared or not: these two as well, in their places.
cleared_void = ('105', (7, 7, 2026), 3000, False, 'Cleared', 'Cleared Void')  # "VOID: 30.00" at -30.00: an issue
cleared_check = ('1007', (1, 5, 2024), 1000, False, 'Cleared', 'Acme Supply')

def dollars(c):
    t = str(c // 100)
    if c % 100:
        t += ('.%02d' % (c % 100)).rstrip('0')
    return t

assert len(LONG) > 200 and len(clean_text(LONG, '')) > 200

# The checks whose amount text fits its field (a number is never cut),
# issued checks only where the format takes no voids.
def written(fits, voids=True):
    return [c for c in checks if fits(c[2]) and (voids or not c[3])]

acct = no(ACCT, ',')

# ---- US Bank - Issue Maintenance USB Standard: a comma after the last field ----
write(out, 'us-bank-issue-maintenance-usb-standard', [
    line(',', [acct[:12], digits(n)[:10], str(c), plain(d), code(v, 'IS', 'CN'), cut_trim(safe(no(p, ',')), 40)]) + ','
    for n, d, c, v, s, p in written(lambda c: len(str(c)) <= 12)])

# ---- Fifth Third Bank - CSV ----
# The payee as it is, between double quotes when it holds a comma, within 80
# characters quotes included.
def fifth_third(rows, bankid):
    lines = [line(',', [code(v), zf(bankid, 9), acct[:10], digits(n)[:10], slashed(d), amount(c)])
             + ',' + quoted_payee(p, 80, False) + ',' for n, d, c, v, s, p in rows]
    lines.append('T,,%d,,%s,%s' % (len(rows), TODAY, dollars(sum(r[2] for r in rows))))
    return lines

write(out, 'fifth-third-bank-csv', fifth_third(written(lambda c: len(amount(c)) <= 12), BANKID))

# ---- Bank of America - Cash Pro Online CSV: issued checks only ----
write(out, 'bank-of-america-cash-pro-online-csv', [
    line(',', [slashed(d), digits(n), amount(c), 'I', BANKID[:9], acct[:12]])
    for n, d, c, v, s, p in written(lambda c: True, voids=False)])

# ---- Union Bank - Payee - CSV ----
write(out, 'union-bank-payee-csv', [
    line(',', [acct[:12], BANKID[:9], digits(n), slashed(d), no(p, ','), str(c), code(v)])
    for n, d, c, v, s, p in written(lambda c: True)])

# ---- Venture Bank ----
write(out, 'venture-bank', [
    line(',', [slashed(d), digits(n), no(p, ','), amount(c), code(v)])
    for n, d, c, v, s, p in written(lambda c: True)])

# ---- Allegiance Bank - TX (Tab: the account keeps its comma) ----
write(out, 'allegiance-bank-tx', [
    line('\t', [ACCT[:22], slashed(d), amount(c), code(v), cut_trim(clean_text(p, '.'), 30), digits(n)[:10]])
    for n, d, c, v, s, p in written(lambda c: len(amount(c)) <= 18)])

# ---- Great Southern Bank - MO: issued checks only ----
write(out, 'great-southern-bank-mo', [
    line(',', [acct[:12], str(c), plain(d), digits(n)])
    for n, d, c, v, s, p in written(lambda c: True, voids=False)])

# ---- Huntington Bank - CSV: issued checks only ----
write(out, 'huntington-bank-csv', [
    line(',', [acct[:12], amount(c), digits(n), slashed(d), no(p, ',')])
    for n, d, c, v, s, p in written(lambda c: True, voids=False)])

# ---- BBVA Bank - CSV ----
write(out, 'bbva-bank-csv', [
    line(',', [zf(acct, 10), digits(n)[:10], str(c), plain(d), code(v), safe(no(p, ','))[:30]])
    for n, d, c, v, s, p in written(lambda c: True)])

# ---- First Trust Bank - CSV: every check, its state in the record type ----
def first_trust_type(v, s):
    if v:
        return 'V'
    return 'C' if s not in ('', 'Uncleared') else '0'

first_trust_rows = checks[:4] + [cleared_void] + checks[4:] + [cleared_check]
write(out, 'first-trust-bank-csv', [
    line(',', [first_trust_type(v, s), digits(n)[:10], BANKID[-9:], acct[-16:], amount(c), slashed(d),
               clean_text(p, '')[:200]])
    for n, d, c, v, s, p in first_trust_rows])

# ---- United Bank - CT & MA - CSV ----
write(out, 'united-bank-ct-ma-csv', [
    line(',', [acct[-34:], digits(n)[:10], amount(c), slashed(d), code(v), clean_text(p, '')[:50]])
    for n, d, c, v, s, p in written(lambda c: True)])

# ---- Mercantil Bank ----
write(out, 'mercantil-bank', [
    line(',', ['MCB', BANKID[-9:], acct[-34:], code(v), zf(str(c), 11), plain(d), zf(digits(n), 10),
               clean_text(p, '')[:80]])
    for n, d, c, v, s, p in written(lambda c: len(str(c)) <= 11)])
