# 12 345 679 empty lines: the status row's numbers at line 12 345 678.
head -c 12345679 /dev/zero | tr '\0' '\n' >t.txt
