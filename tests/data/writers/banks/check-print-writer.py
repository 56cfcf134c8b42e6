# Writes the golden files of the check-print format ("Truist Bank - Integrated
# Payables Streamlined - Check Print") from its record tables, over the report,
# contact lists and company address of
# tests/writers/banks/truistbankintegratedpayables_test.cpp:
#   python3 check-print-writer.py tests/data/writers/banks
import os, sys

out = sys.argv[1]

FOLD = {'\u00e9': 'e', '\u00fc': 'u', '\u00e4': 'a', '\u00c9': 'E'}
PAYEE_CHARS = "%'+$|\\/(){}[]#@=_^<?!&;:.-"
STREET_CHARS = "%'+$\\/(){}[]#@=_^?!;:.-"
REMOVED = '<&'
assert len(PAYEE_CHARS) == 26 and len(STREET_CHARS) == 23

def fold(t): return ''.join(FOLD.get(c, c) for c in t)
def is_letter(c): return 'A' <= c.upper() <= 'Z' and len(c.upper()) == 1
def is_digit(c): return '0' <= c <= '9'

# cleanTextWithoutAccents(text, allowed, removed)
def clean(t, allowed, removed=''):
    kept = ''.join(c for c in fold(t.strip(' ')) if c == ' ' or is_digit(c) or is_letter(c) or c in allowed)
    if removed:
        kept = ''.join(c for c in kept.strip(' ') if c not in removed)
    return kept

def letters(t): return ''.join(c for c in fold(t.strip(' ')) if c == ' ' or is_letter(c))
def digits(t): return ''.join(c for c in t.strip(' ') if is_digit(c))
def ddmmyyyy(d): return '%02d/%02d/%04d' % (d[2], d[1], d[0])
def amount(cents): return '%d.%02d' % (cents // 100, cents % 100)

def write(name, lines):
    for l in lines:
        assert '\r' not in l and '\n' not in l and '\t' not in l, l
    with open(os.path.join(out, name), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('cp1252'))

# ---- Record "1": the company (payer), every comma removed, then cut ----
LONG_CITY = 'Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch'
payer = ['Vorlith Test Company, LLC', 'Accounts Payable', '100 Fayetteville St, Suite 200', '',
         LONG_CITY, 'NC', '27601-1234']
cuts = [85, 85, 85, 85, 35, 2, 10]
payer_line = ','.join(['1'] + [v.replace(',', '')[:n] for v, n in zip(payer, cuts)]
                      + ['US', '0710,00013'.replace(',', ''), '12-345678'])

# ---- Records "2" and "3": the checks written, in report order ----
LONG_MEMO = 'Quarterly maintenance of the loading dock doors, ramps & lifts <phase 2> ' \
            'at the Springfield, Shelbyville and Capital City warehouses'
assert len(clean(LONG_MEMO, STREET_CHARS, REMOVED)) > 100
LONG_PRINT = 'Dee and Sons Hardware (Main) - Wholesale Division of the Greater Northwestern Lumber Cooperative'
assert len(LONG_PRINT) > 85
JOSE = 'Jos\u00e9 "Pepe" M\u00fcller\r\nTab\tCo'

# number cell, date (y, m, d), cents, memo, print name, address (street, city, state code, zip, country code)
ACME = ('12 Mill Road, Suite #4', 'St. Louis', 'MO', '63101-1234', 'US')
checks = [
    ('1001', (2024, 3, 4), 123450, 'Invoice #77, parts & labour <rush>', 'Acme Supply', ACME),
    ('1002', (2024, 3, 5), 25000, 'Rent for M\u00e4rz', 'Maple Leaf Ltd',
     ('400 Rue Sainte-Catherine Ouest', 'Montr\u00e9al', 'QC', 'H3B 1A6', 'CA')),
    ('1003', (2024, 3, 6), 12, '', 'Both Names', ('1 Vendor Way', 'Austin', 'TX', '78701', 'US')),    # -0.125
    ('1004', (2024, 3, 7), 38, '', 'Customer Only', ('3 Client Blvd', 'Vancouver', 'BC', 'V6B 4Y8', 'CA')),  # -0.375
    ('1005', (2024, 3, 8), 4000, '', 'Jane Employee', ('5 Staff Rd', 'Burlington', 'VT', '05401-1234', 'US')),
    ('123456789012', (2024, 12, 31), 500, LONG_MEMO, 'Acme Supply', ACME),
    ('CHK-1007', (2025, 1, 2), 10000000000, '', LONG_PRINT, ('9 Elm St.', 'Boise', 'ID', '83702', 'US')),
    ('1010', (2025, 1, 3), 1200, '', JOSE, ('77 Harbor Rd', 'Portland', 'ME', '04101', 'US')),
]

lines = [payer_line]
for number, date, cents, memo, name, (street, city, state, zip_, country) in checks:
    lines.append(','.join(['2', digits(number)[-10:], ddmmyyyy(date), amount(cents),
                           clean(memo, STREET_CHARS, REMOVED)[:100]]))
    lines.append(','.join(['3', clean(name, PAYEE_CHARS)[:85], '', clean(street, STREET_CHARS, REMOVED)[:85], '',
                           letters(city)[:35], letters(state)[:2], zip_[:10], country]))
write('truist-bank-integrated-payables-check-print.golden', lines)
write('truist-bank-integrated-payables-check-print-empty.golden', [payer_line])
