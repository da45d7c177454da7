#!/usr/bin/env python3
# Runs a command and writes its processor time and peak memory to RSS_FILE
# as "user_s system_s peak_kib", the figures of /usr/bin/time -f '%U %S %M'
# to the microsecond rather than the hundredth of a second, so that a figure
# of a few tens of milliseconds is not rounded away. The command's standard
# output and error go where this script's go; its status is this one's.
# usage: cpu_time.py RSS_FILE COMMAND...
import os, sys

rss_file, command = sys.argv[1], sys.argv[2:]
pid = os.fork()
if pid == 0:
    try:
        os.execvp(command[0], command)
    finally:
        os._exit(127)
_, status, usage = os.wait4(pid, 0)
with open(rss_file, 'w') as f:
    f.write('%.6f %.6f %d\n' % (usage.ru_utime, usage.ru_stime, usage.ru_maxrss))
sys.exit(os.waitstatus_to_exitcode(status) & 0xFF)
