REM Linear feedback shift register, eight taps
' the seed and the mask in hexadecimal and octal
DIM Seed AS INTEGER
Seed = &HACE1
Mask = &O270
FOR Step = 1 TO 16
    Bit = (Seed XOR (Seed \ 4)) AND 1
    Seed = (Seed \ 2) OR (Bit * 32768)
    PRINT "step "; Step; ": "; HEX$(Seed)
NEXT Step
IF Seed = 0 THEN PRINT "stuck at zero" ELSE PRINT "running"
END
