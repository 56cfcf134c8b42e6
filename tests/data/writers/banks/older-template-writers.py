# Writes the golden files of the older full-template writers from their record tables, over
# report R (templatereport.py):  python3 older-template-writers.py tests/data/writers/banks
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from templatereport import *

out = sys.argv[1]
written = checks(STANDARD)

# ---- Valley Bank: title line, then account, date, number, amount, payee, "" or "V" ----
valley = ['Account,Date,Check Number,Amount,Payee,Void']
for c in written:
    valley.append(','.join([nocomma(ACCOUNT), date_parts(c.date, 'MM/DD/YYYY'), c.number, amount(c.cents),
                            ctwa(c.payee, SET29), 'V' if c.void else '']))
write(out, 'valley-bank', valley)
