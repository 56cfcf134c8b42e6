# Writes the golden files of the undescribed reasoned writers and of
# "Professional Bank Florida - CSV" from the formats' record tables, over the
# report of tests/writers/banks/reasonedwriters_test.cpp:
#   python3 reasoned-writers.py tests/data/writers/banks
import sys
from reasonedkit import *

out = sys.argv[1]

ACCT = '12,345,678-90123'
BANK = '0710000139X'
ACCT_NC = ACCT.replace(',', '')
LONG = 'International Business Machines Corporation of the Americas and Associated Companies'
assert len(LONG) > 80

# The checks accepted, in report order: number, date, cents, void, payee.
checks = [
    ('1001', (2024, 4, 3), 123456, False, 'Acme Supply'),
    ('1002', (2024, 1, 5), 25000, True, 'Ren\u00e9e\u2019s Caf\u00e9'),
    ('1003', (2024, 1, 6), 0, True, 'Parts, Tools & Supply'),
    ('123456789012', (2024, 12, 31), 123450, False, LONG),
    ('1005', (2024, 1, 7), 1000, True, 'Acme, Inc'),                 # a cleared void
    ('1010', (2024, 1, 8), 100000000000, False, 'Big Check'),
]
issues = [c for c in checks if not c[3]]

def pbf(n, d, c, v, p):
    return ','.join([ACCT_NC, n[:10], 'V' if v else 'I', amount(c), mm_dd_yyyy(d), ctwa(p)[:80]])

CASH_PRO = "&'*@\\/{}:;,$=!<>-()#%.+?_|^[]\u2018"
assert len(CASH_PRO) == 30

def cash_pro(variant):
    def line(n, d, c, v, p):
        payee = ctwa(p, CASH_PRO)
        if ',' in payee:
            payee = '"' + payee + '"'
        fields = [ACCT_NC[:12]] + ([BANK[:9]] if variant == 1 else []) + [n[:10], amount(c), mm_dd_yyyy(d),
                                                                            'C' if v else 'I', payee]
        return ','.join(fields)
    return line

def capital_one(n, d, c, v, p):
    return ','.join([ACCT_NC, n[:10], cents_text(c), mmddyy(d), 'V' if v else ' ', ctwa(p).upper()[:80]])

def columbia(n, d, c, v, p):
    return ','.join([n[:10], mm_dd_yyyy(d), amount(c), ctwa(p)[:22]])

def mt(n, d, c, v, p):
    return ','.join(['MNTBANK', BANK, ACCT_NC, 'V' if v else 'I', amount(c), yyyymmdd(d), n[:10],
                     ctwa(p).upper()[:80]])

def first_northern(n, d, c, v, p):
    return ','.join([zf(n, 10), mmddyy(d), zf(cents_text(c), 11), ctwa(p.replace(',', ''))])

write(out, 'professional-bank-florida-csv.golden', [pbf(*c) for c in checks])
write(out, 'bank-of-america-cash-pro-csv.golden', [cash_pro(1)(*c) for c in checks])
write(out, 'bank-of-america-cash-pro-csv-2.golden', [cash_pro(2)(*c) for c in checks])
write(out, 'capital-one-bank-payee-csv.golden', [capital_one(*c) for c in checks])
write(out, 'columbia-state-bank-csv.golden', [columbia(*c) for c in issues])
write(out, 'mt-bank-web-infoplus-csv.golden', [mt(*c) for c in checks])
# 100000000000 cents hold 12 digits: the check does not fit the 11 of the field.
write(out, 'first-northern-bank.golden', [first_northern(*c) for c in issues if len(cents_text(c[2])) <= 11])
