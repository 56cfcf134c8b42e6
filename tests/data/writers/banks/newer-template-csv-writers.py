# Writes the golden files of the newer full-template comma-separated writers from their
# record tables, over report R (templatereport.py), and those of the small report of
# the formats' own examples (EXAMPLE_ROWS below):
#   python3 newer-template-csv-writers.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from templatereport import *

out = sys.argv[1]
written = checks(STANDARD)
issued = [c for c in written if not c.void]

def code(c): return 'V' if c.void else 'I'

# ---- Onpointe Treasury / Old National Bank: routing, account, amount, number, date, payee, I/V ----
write(out, 'onpointe-old-national-csv',
      [','.join([nocomma(BANK_ID), nocomma(ACCOUNT), amount(c.cents), c.number, date_parts(c.date, 'MM/DD/YYYY'),
                 safe(ctwa(c.payee, SET29)), code(c)]) for c in written])

# ---- First National Bank of Pennsylvania: number, amount, payee, date, I/V ----
write(out, 'first-national-bank-of-pennsylvania-csv',
      [','.join([c.number, amount(c.cents), safe(ctwa(c.payee, SET29)), date_parts(c.date, 'MM/DD/YYYY'), code(c)])
       for c in written])

# ---- Busey Bank: voids left out; number, date, amount, payee ----
write(out, 'busey-bank',
      [','.join([c.number, date_parts(c.date, 'MM/DD/YYYY'), amount(c.cents), safe(ctwa(c.payee, SET29))])
       for c in issued])

# ---- MidFirst Bank: title line; routing, account, number, amount, MMDDYY, Issue/Void, Add, payee ----
write(out, 'midfirst-bank', ['ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee']
      + [','.join([nocomma(BANK_ID), nocomma(ACCOUNT), c.number, amount(c.cents), date_parts(c.date, 'MMDDYY'),
                   'Void' if c.void else 'Issue', 'Add', ctwa(c.payee, SET29)]) for c in written])

# ---- Citizens Business Bank: I/V, account, number, date, amount, payee quoted when it has a comma ----
def quoted_when_comma(p): return '"' + p + '"' if ',' in p else p
write(out, 'citizens-business-bank-california',
      [','.join([code(c), nocomma(ACCOUNT), c.number, date_parts(c.date, 'MM/DD/YYYY'), amount(c.cents),
                 quoted_when_comma(ctwa(c.payee, SET30))]) for c in written])

# ---- First Citizens Bank CSV #1: 001, routing, account, I/V, cents, MMDDYYYY, last 10 digits, first 80 ----
write(out, 'first-citizens-bank-csv-1',
      [','.join(['001', nocomma(BANK_ID), nocomma(ACCOUNT), code(c), str(c.cents), date_parts(c.date, 'MMDDYYYY'),
                 last(c.number, 10), first(ctwa(c.payee, SET29), 80)]) for c in written])

# ---- Truist Digital Treasury CSV: first 34 of the account, I/V, cents, MMDDYYYY, first 10 digits, first 80 ----
write(out, 'truist-bank-digital-treasury-csv',
      [','.join([first(nocomma(ACCOUNT), 34), code(c), str(c.cents), date_parts(c.date, 'MMDDYYYY'),
                 first(c.number, 10), first(ctwa(c.payee, SET29), 80)]) for c in written])

def quoted_always(p): return '"' + p + '"'
def apostrophes_when_comma(p): return "'" + p + "'" if ',' in p else p
SET_WELLS_FARGO_CEO = "'&/\\*()#.-='_$"
SET_CONNECTONE = ",.:;/&#@()'-+"
assert len(SET_WELLS_FARGO_CEO) == 14 and SET_WELLS_FARGO_CEO.count("'") == 2 and len(SET_CONNECTONE) == 13


def second_group(name, account, bank_id, cs):
    """The nine formats of the second group over the checks cs, as each record table gives them."""
    acct = nocomma(account)
    bank = nocomma(bank_id)
    heritage = [','.join([acct, date_parts(c.date, 'MMDDYYYY'), c.number, amount(c.cents), ctwa(c.payee, SET29),
                          code(c)]) for c in cs]
    prosperity = [','.join([code(c), acct, c.number, date_parts(c.date, 'MM/DD/YYYY'), amount(c.cents),
                            quoted_when_comma(ctwa(c.payee, SET30))]) for c in cs]
    first_horizon = (['Check Number,Check Date,Payee Name,Check Amount,Issue/Void,Account Number']
                     + [','.join([c.number, date_parts(c.date, 'MM/DD/YYYY'), quoted_when_comma(ctwa(c.payee, SET30)),
                                  amount(c.cents), 'V' if c.void else '', acct]) for c in cs])
    wells_fargo_ceo = [','.join([bank, acct, c.number, date_parts(c.date, 'MM-DD-YYYY'),
                                 amount(0 if c.void else c.cents), '430' if c.void else '320',
                                 ctwa(c.payee, SET_WELLS_FARGO_CEO)]) for c in cs]
    connectone = [','.join([bank, last(acct, 17), last(c.number, 15), amount(c.cents),
                            date_parts(c.date, 'MM/DD/YY'), code(c),
                            quoted_when_comma(ctwa(c.payee, SET_CONNECTONE))]) for c in cs]
    bok = [','.join([bank, last(acct, 17), amount(c.cents), last(c.number, 15), date_parts(c.date, 'MM/DD/YYYY'),
                     code(c), ctwa(c.payee, SET29)]) for c in cs]
    first_financial = [','.join(['V' if c.void else '', date_parts(c.date, 'YYYYMMDD'), amount(c.cents),
                                 last(c.number, 10), last(acct, 10), quoted_always(ctwa(c.payee, SET30))])
                       for c in cs]
    columbia = [','.join([last(c.number, 15), amount(c.cents), date_parts(c.date, 'MM/DD/YYYY'),
                          apostrophes_when_comma(ctwa(c.payee, ',')), last(acct, 10), code(c)]) for c in cs]
    fnb = [','.join([date_parts(c.date, 'MM/DD/YYYY'), last(c.number, 15), ctwa(c.payee, SET29), amount(c.cents),
                     last(acct, 17)]) for c in cs if not c.void]
    for golden, lines in [('heritage-bank-northwest-direct-check-csv', heritage),
                          ('prosperity-bank-payee-csv', prosperity),
                          ('first-horizon-bank-payee-csv', first_horizon),
                          ('wells-fargo-ceo-fraud-manager-payee-csv', wells_fargo_ceo),
                          ('connectone-bank-csv', connectone),
                          ('bok-financial-bank-csv', bok),
                          ('first-financial-bank-csv', first_financial),
                          ('columbia-bank-payee-positive-pay-csv', columbia),
                          ('fnb-bank', fnb)]:
        write(out, golden + name, lines)


# ---- Heritage Bank Northwest Direct Check, Prosperity, First Horizon, Wells Fargo CEO, ConnectOne, BOK,
#      First Financial, Columbia and FNB Bank over report R ----
second_group('', ACCOUNT, BANK_ID, written)

# ---- The same nine over the formats' own examples: account 4567 behind a 20-character
#      account, so that the cuts show; routing 123456789 ----
EXAMPLE_ACCOUNT = '1234,5678901234564567'
EXAMPLE_BANK_ID = '123456789'
assert len(nocomma(EXAMPLE_ACCOUNT)) == 20
EXAMPLE_ROWS = [  # number, date, cents, void, payee
    ('1001', (2024, 1, 15), 15000, False, 'Acme Supply'),
    ('1002', (2024, 1, 16), 7500, True, 'Smith, Jones & Co.'),
    ('1003', (2024, 1, 17), 500, False, 'Smith, Jones'),
    ('1004', (2024, 1, 18), 600, False, "O'Brien"),
    ('1005', (2024, 1, 19), 700, False, ''),
    ('1234567890123456', (2024, 1, 20), 800, False, 'Long Number Co'),
    ('1006', (2024, 1, 21), 0, True, 'Bare Void Co'),
]
second_group('-examples', EXAMPLE_ACCOUNT, EXAMPLE_BANK_ID,
             [Check(0, n, d, cents, v, p, '') for n, d, cents, v, p in EXAMPLE_ROWS])
