# Writes the golden bank files of the fixed-width writers with header and
# trailer records (Royal Bank of Canada Disbursement Auditor and Payee Match
# 2.0, Scotiabank, PNC Pinacle fixed without payee, Frost Bank legacy) from
# the formats' record tables, over the report of
# tests/writers/banks/headertrailerfixed_test.cpp:
#   python3 header-trailer-fixed-writers.py tests/data/writers/banks
import os, sys, unicodedata

out = sys.argv[1]

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]
def sp(n): return ' ' * n
def safe(t): return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ')
def digits(t): return ''.join(c for c in t if c in '0123456789')

def clean_without_accents(text, allowed):
    text = text.strip(' ')
    text = unicodedata.normalize('NFKD', text)
    text = ''.join(c for c in text if not unicodedata.combining(c))
    return ''.join(c for c in text
                   if c == ' ' or c in '0123456789' or ('A' <= c.upper() <= 'Z' and c.isascii()) or c in allowed)

SET30 = "%*'+$|\\/(){}[]#@=_^<>?!&;:.~-,"
assert len(SET30) == 30

TODAY = (2025, 3, 9)
def yyyymmdd(d): return '%04d%02d%02d' % d
def mmddyy(d): return '%02d%02d%02d' % (d[1], d[2], d[0] % 100)
def mmddyyyy(d): return '%02d%02d%04d' % (d[1], d[2], d[0])
def yymmdd(d): return '%02d%02d%02d' % (d[0] % 100, d[1], d[2])

LONG = ("Jos\u00e9 O'Brien & Sons, Inc.\r\nDept\tof Supplies and Equipment for All Seasons of the Year, Ltd.")
assert len(LONG) > 60

# The checks written, in report order: number (digits), date, cents, void, payee.
checks = [
    ('2001', (2025, 7, 4), 123456, False, 'Caf\u00e9 Ol\u00e9, Inc.'),
    ('2002', (2025, 7, 5), 7500, True, 'Bolt Hardware'),
    ('2003', (2025, 7, 6), 0, True, 'Cory Lane'),        # a void naming no amount
    ('2004', (2025, 7, 7), 2000, True, 'Dana Oak'),      # a cleared void of amount 0
    ('2006', (2024, 12, 31), 250, False, LONG),          # "A-2006"
]
# 11 digits of cents: only the PNC file holds it.
big = ('2007', (2025, 1, 2), 12345678901, False, 'Big Check')

def write(name, lines, widths):
    for l in lines:
        assert len(l) in widths, (name, len(l), l)
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)

# ---- Royal Bank of Canada - Disbursement Auditor ----
def disbursement_auditor(rows, fcn, centre='C', bank='12345', account='1234567'):
    b, a = zf(bank, 5), zf(account, 7)
    lines = ['$$2B01RE' + centre + '12B01$$', '000' + b + a + zf(fcn, 4) + sp(61)]
    for n, d, c, v, p in rows:
        lines.append(('490' if v else '300') + b + a + zf(n, 8) + zf(str(c), 10) + sp(19)
                     + (zf(n, 8) if v else sp(8)) + mmddyy(d) + (mmddyy(d) if v else sp(6)) + sp(8))
    lines.append('999' + b + a + zf(str(len(rows) + 2), 8) + zf(str(sum(r[2] for r in rows)), 13) + sp(44))
    return lines
write('royal-bank-of-canada-disbursement-auditor.golden', disbursement_auditor(checks, '1235'), (16, 80))
write('royal-bank-of-canada-disbursement-auditor-empty.golden', disbursement_auditor([], '1236'), (16, 80))

# ---- Royal Bank of Canada - Payee Match 2.0 ----
def payee_match(rows, account, bank='54321', remote='CLIENT-0001', batch='42', currency='CAD'):
    acct = bf(account, 12) if len(account) > 7 else sp(5) + bf(account, 7)
    b = zf(bank, 5)
    lines = ['$$LW00PMFF$$',
             'A' + zf('1', 7) + zf(batch, 4) + bf(remote, 9) + yyyymmdd(TODAY) + sp(665),
             'B' + zf('2', 7) + '0001' + b + acct + bf(currency, 3) + sp(61) + '00003' + '0002' + sp(592)]
    seq = 2
    for n, d, c, v, p in rows:
        seq += 1
        payee = clean_without_accents(p, SET30).upper()
        lines.append('C' + zf(str(seq), 7) + ('490' if v else '300') + b + acct + zf(n, 12) + zf(str(c), 10)
                     + sp(27) + yyyymmdd(d) + sp(18) + bf(payee, 60) + sp(531))
    total = str(sum(r[2] for r in rows))
    lines.append('T' + zf(str(seq + 1), 7) + '0001' + b + acct + zf(str(len(rows)), 8) + zf(total, 13)
                 + '0' * 8 + '0' * 13 + sp(623))
    lines.append('Z' + zf(str(seq + 2), 7) + '00000001' + zf(total, 13) + sp(665))
    return lines
assert clean_without_accents('Caf\u00e9 Ol\u00e9, Inc.', SET30).upper() == 'CAFE OLE, INC.'
write('royal-bank-of-canada-payee-match-2.golden', payee_match(checks, '7654321'), (12, 694))
write('royal-bank-of-canada-payee-match-2-long-account.golden', payee_match(checks, '12345678'), (12, 694))
write('royal-bank-of-canada-payee-match-2-empty.golden', payee_match([], '7654321'), (12, 694))

# ---- Scotiabank - The Bank of Nova Scotia ----
def scotiabank(rows, customer='1-23', transit='T4-321', account='12-34567'):
    cu, t, a = zf(digits(customer), 10), zf(digits(transit), 5), zf(digits(account), 7)
    lines = ['A' + cu + t + '0002' + sp(7) + a + 'CAD' + 'CA' + sp(30) + yyyymmdd(TODAY) + bf('ISSUED', 8) + sp(8)
             + bf('BNS', 10)]
    rows = [r for r in rows if r[2] != 0]   # a check of no value is left out
    for n, d, c, v, p in rows:
        lines.append('J' + t + '0002' + sp(7) + a + zf(n, 14) + zf(str(c), 10) + bf('VOID' if v else 'ISSUED', 12)
                     + yyyymmdd(d) + sp(90) + 'CAD' + bf(safe(p), 60))
    issues = [r for r in rows if not r[3]]
    voids = [r for r in rows if r[3]]
    lines.append('Z' + sp(22) + zf(str(len(issues)), 8) + zf(str(sum(r[2] for r in issues)), 14)
                 + zf(str(len(voids)), 8) + zf(str(sum(r[2] for r in voids)), 14) + '0' * 22)
    return lines
write('scotiabank.golden', scotiabank(checks), (103, 221, 89))
write('scotiabank-empty.golden', scotiabank([]), (103, 221, 89))

# ---- PNC Pinacle - Fixed - No Payee ----
def pnc(rows, bank='42', account='12-345678', legal='ACMEWIDGETSINC'):
    b, a = zf(bank, 3), zf(account, 10)
    lines = ['H' + b + a + mmddyyyy(TODAY) + bf(legal, 58)]
    for n, d, c, v, p in rows:
        lines.append('D' + b + a + ('V' if v else 'I') + mmddyyyy(d) + zf(n, 10) + zf(str(c), 12) + sp(35))
    lines.append('T' + b + a + sp(7) + zf(str(len(rows)), 10) + zf(str(sum(r[2] for r in rows)), 12) + sp(37))
    return lines
write('pnc-pinacle-fixed-no-payee.golden', pnc(checks + [big]), (80,))
write('pnc-pinacle-fixed-no-payee-empty.golden', pnc([]), (80,))

# ---- Frost Bank - Legacy ----
def frost(rows, password='RIVERBED', bank='CUST9', batch='NC1', account='NAMECODE2', remote='DATASET-1',
          number='12345'):
    n9 = zf(number, 9)
    lines = ['$$ADD ' + 'ID=ENTK' + bf(bank, 4) + " BID='IA   " + bf(batch, 7) + bf(account, 12) + "'"
             + " PASSWORD='" + bf(password, 16) + "'",
             '%AU ' + bf(remote, 7) + sp(19)]
    for n, d, c, v, p in rows:
        lines.append(('V' if v else 'I') + n9 + ' ' + zf(n, 10) + zf(str(c), 10) + yymmdd(d) + sp(43))
    issues = [r for r in rows if not r[3]]
    voids = [r for r in rows if r[3]]
    lines.append('T' + n9 + ' ' + zf(str(len(issues)), 6) + ' ' + zf(str(sum(r[2] for r in issues)), 10) + ' '
                 + zf(str(len(voids)), 6) + ' ' + zf(str(sum(r[2] for r in voids)), 10) + sp(34))
    return lines
write('frost-bank-legacy.golden', frost(checks), (76, 30, 80))
write('frost-bank-legacy-empty.golden', frost([]), (76, 30, 80))
# A password set for the format replaces the built-in one.
write('frost-bank-legacy-password.golden', frost([], password='Blue Sky 2026'), (76, 30, 80))
