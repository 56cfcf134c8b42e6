# Writes the golden bank files of the first-run fixed-width, "#"-separated
# and header-total writers from the formats' record tables, over the report
# of tests/writers/banks/firstrunwriters_test.cpp:  python3 first-run-writers.py tests/data/writers/banks
import os, sys

out = sys.argv[1]

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]
def safe(t): return t.replace('\r', ' ').replace('\n', ' ').replace('\t', ' ')
def sp(n): return ' ' * n

ACCT = '445566778899'
BANKID = '071000013'
REMOTE = 'acme Holdings of Springfield LLC'
BATCH = "it's PL 100"
TODAY = (2024, 2, 10)
MONTH_END = (2024, 2, 29)

LONG = 'Jos\u00e9 M\u00fcller & S\u00f6hne #2, Line\r\nBreak\tCo \u2013 Supplies and Equipment for All Seasons, Ltd.'
assert len(LONG) > 80

# The checks written, in report order: number, date (y, m, d), cents,
# report cents (the Amount cell negated), void, payee.
checks = [
    ('1001', (2024, 1, 15), 123450, 123450, False, 'Acme Supply'),
    ('1002', (2024, 1, 12), 0, 0, True, 'Bolt Hardware'),
    ('1003', (2024, 1, 10), 1500, 1500, False, 'Cory Lane'),  # "VOID: 250.00" at -15.00: an issue
    ('1004', (2024, 1, 9), 4000, 0, True, 'Dana Oak'),
    ('12345678901234', (2024, 2, 29), 10000, 10000, False, safe(LONG)),
    ('1013', (2024, 3, 5), 7, 7, False, ''),
    ('1015', (2024, 2, 2), 2000, 2000, False, 'Eve Stone'),
]
# Fits 12 digits of cents only.
big = ('1014', (2024, 2, 1), 123456789012, 123456789012, False, 'Big Check')

def mmddyyyy(d): return '%02d%02d%04d' % (d[1], d[2], d[0])
def mmddyy(d): return '%02d%02d%02d' % (d[1], d[2], d[0] % 100)
def yyyymmdd(d): return '%04d%02d%02d' % d

def write(name, lines, width=None):
    for l in lines:
        if width is not None:
            assert len(l) in (width if isinstance(width, tuple) else (width,)), (name, len(l), l)
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)

def dollars(c):
    neg = c < 0
    c = abs(c)
    t = str(c // 100)
    if c % 100:
        t += ('.%02d' % (c % 100)).rstrip('0')
    return ('-' if neg else '') + t

# ---- Bank of America - SMS Platform (110) ----
def sms(rows):
    lines = [zf(ACCT, 12) + 'H' + sp(22) + mmddyyyy(TODAY) + sp(67)]
    for n, d, c, rc, v, p in rows:
        lines.append(zf(ACCT, 12) + ('V' if v else 'O') + zf(n, 10) + zf(str(c), 12) + mmddyyyy(d) + ' '
                     + bf(p, 50) + sp(16))
    return lines
sms_rows = checks[:6] + [big] + checks[6:]   # the big check stands before 1015 in the report
write('bank-of-america-sms.golden', sms(sms_rows), 110)
write('bank-of-america-sms-empty.golden', sms([]), 110)

# ---- Bank of America - DRS Platform (80) ----
def drs(rows):
    lines = ['DRX' + zf(BATCH, 3) + '00' + zf(ACCT, 10) + yyyymmdd(TODAY) + sp(9) + 'N' + sp(44)]
    for n, d, c, rc, v, p in rows:
        lines.append(zf(n, 10) + zf(str(c), 10) + zf(ACCT, 10) + mmddyy(d) + ('-' if v else ' ') + bf(p, 43))
    numbers = sum(int(n[-10:]) for n, *_ in rows) % 10**10
    lines.append('1EOF' + ' ' + zf(str(len(rows)), 5) + sp(20) + zf(str(numbers), 10)
                 + zf(str(sum(r[2] for r in rows)), 10) + sp(30))
    return lines
write('bank-of-america-drs.golden', drs(checks), 80)
write('bank-of-america-drs-empty.golden', drs([]), 80)

# ---- Citibank - CitiDirect SDR / NA ----
def citidirect(rows, na):
    lines = []
    for n, d, c, rc, v, p in rows:
        kind = 'issue' if not v else ('void' if c == 0 else 'stop')
        s = [''] * 28
        s[1] = 'NAD' if na else 'SDR'
        s[2] = {'issue': 'ISSUE', 'stop': 'STOP', 'void': 'VOID'}[kind] if na else \
               {'issue': 'IS', 'stop': 'ST', 'void': 'VO'}[kind]
        s[3] = ACCT[-10:]
        s[4] = 'SINGLE' if na else 'S'
        s[7] = yyyymmdd(d)
        s[8] = dollars(c)
        assert len(s[8]) <= 12
        s[9] = n[-12:] if na else n[-10:]
        s[10] = BATCH[-10:] if (not na or kind == 'issue') else ''
        s[12] = p.replace('#', '')[:60] if kind == 'issue' else ''
        s[15] = yyyymmdd(MONTH_END) if (kind == 'issue' or (kind == 'void' and not na)) else ''
        s[20] = ('Y' if kind == 'void' else 'N') if na else (yyyymmdd(TODAY) if kind == 'void' else '')
        lines.append('#' + '#'.join(s[1:]) + '#')
        assert lines[-1].count('#') == 28
    return lines
write('citibank-citidirect-sdr.golden', citidirect(checks, False))
write('citibank-citidirect-na.golden', citidirect(checks, True))

# ---- HSBC (300) ----
def hsbc(rows):
    lines = []
    for n, d, c, rc, v, p in rows:
        lines.append(bf(ACCT, 13) + zf(n, 10) + zf(str(c), 10) + mmddyyyy(d) + ('V' if v else ' ') + bf(p, 50)
                     + sp(50) + sp(158))
    issues = [r for r in rows if not r[4]]
    voids = [r for r in rows if r[4]]
    lines.append('T' + bf(ACCT, 13) + sp(5) + zf(str(len(issues)), 10) + sp(5)
                 + zf(str(sum(r[2] for r in issues)), 12) + sp(254))
    if voids:
        lines.append('T' + bf(ACCT, 13) + sp(5) + zf(str(len(voids)), 10) + sp(5)
                     + zf(str(sum(r[2] for r in voids)), 12) + 'VOIDS' + sp(249))
    return lines
write('hsbc.golden', hsbc(checks), 300)
write('hsbc-empty.golden', hsbc([]), 300)

# ---- Wells Fargo - ARP National File - Payee (80) / Standard Inbound (85) ----
def arp(rows, national):
    w = 80 if national else 85
    lines = []
    if national:
        b = BATCH.replace("'", '').replace(' ', '')[:24]
        lines.append('$$ADD' + ' ' + 'ID=' + bf(REMOTE.strip(), 8).upper() + ' ' + 'BID='
                     + bf("'" + b + "'", 26).upper() + sp(32))
    lines.append('*03' + zf(BANKID, 5) + zf(ACCT, 15) + '0' + sp(w - 24))
    for n, d, c, rc, v, p in rows:
        if not v:
            code, amount = '320', c
        elif national or c == 0:
            code, amount = '430', 0
        else:
            code, amount = '370', c
        account = bf(ACCT, 10) if national else zf(ACCT, 15)
        lines.append(zf(n, 10) + mmddyy(d) + account + code + zf(str(amount), 10) + bf(p, 40) + ' ')
    total = str(sum(r[3] for r in rows))
    if national:
        lines.append('&' + sp(14) + zf(str(len(rows)), 5) + sp(3) + zf(total, 10) + sp(47))
    else:
        lines.append('&' + sp(14) + zf(str(len(rows)), 7) + sp(3) + zf(total, 13) + sp(47))
    return lines
write('wells-fargo-arp-national-file.golden', arp(checks, True), 80)
write('wells-fargo-arp-national-file-empty.golden', arp([], True), 80)
write('wells-fargo-arp-standard-inbound.golden', arp(checks, False), 85)
write('wells-fargo-arp-standard-inbound-empty.golden', arp([], False), 85)

# ---- Wells Fargo - ASCII (old) / Wachovia (150) ----
def recon(rows, wachovia, bankCode):
    bank = (bankCode[:4] + '0000')[:4] if wachovia else bf(bankCode, 4)
    lines = ['RECONCILIATIONHEADER' + bank + zf(ACCT, 13) + zf(str(sum(r[3] for r in rows)), 12)
             + zf(str(len(rows)), 5) + sp(96)]
    for n, d, c, rc, v, p in rows:
        first = bf(p, 30) if wachovia else sp(30)
        payee = bf(p, 50) if wachovia else bf(p, 50).upper()
        lines.append(zf(ACCT, 13) + zf(n, 10) + zf(str(c), 10) + yyyymmdd(d) + ('V' if v else ' ') + first
                     + sp(8) + payee + sp(20))
    return lines
write('wells-fargo-ascii-old.golden', recon(checks, False, '0028 - TX, TN, AL, MS'), 150)
write('wells-fargo-ascii-old-empty.golden', recon([], False, '0028 - TX, TN, AL, MS'), 150)
write('wachovia.golden', recon(checks, True, '0075 - PA, NY, NJ'), 150)
write('wachovia-empty.golden', recon([], True, '0075 - PA, NY, NJ'), 150)

# ---- Citibank - Standard Positive Pay (80 / 160 / 80) ----
def citispp(rows, bankCode):
    lines = ['H' + bf(REMOTE, 30) + yyyymmdd(TODAY) + sp(41)]
    for n, d, c, rc, v, p in rows:
        lines.append('D' + bankCode[:3] + zf(ACCT, 10) + sp(7) + ('V' if v else ' ') + zf(n, 10) + zf(str(c), 10)
                     + yyyymmdd(d) + sp(15) + sp(15) + bf(p, 80))
    issues = [r for r in rows if not r[4]]
    lines.append('T' + bankCode[:3] + zf(ACCT, 10) + sp(8) + zf(str(len(issues)), 10)
                 + zf(str(sum(r[3] for r in rows)), 10) + sp(38))
    return lines
write('citibank-standard-positive-pay.golden', citispp(checks, '041 - CTX - Texas'), (80, 160))
write('citibank-standard-positive-pay-empty.golden', citispp([], '041 - CTX - Texas'), 80)

# ---- Comerica Bank - ARP Payee (137) ----
def comerica(rows):
    lines = []
    for n, d, c, rc, v, p in rows:
        lines.append(('V' if v else ' ') + zf(ACCT, 10) + ' ' + mmddyy(d) + ' ' + zf(n, 10) + ' ' + zf(str(c), 10)
                     + ' ' + sp(15) + ' ' + (sp(80) if v else bf(p, 80)))
    lines.append('T' + zf(ACCT, 10) + ' ' + mmddyy(TODAY) + ' ' + zf(str(len(rows)), 10) + ' '
                 + zf(str(sum(r[3] for r in rows)), 10) + sp(97))
    return lines
write('comerica-bank-arp-payee.golden', comerica(checks), 137)
write('comerica-bank-arp-payee-empty.golden', comerica([]), 137)
