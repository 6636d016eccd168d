/*
 * The telnet protocol: commands, options and sub-option values.  A
 * program that defines TELCMDS or TELOPTS before including this header
 * gets the table of command or option names (telcmds, telopts) defined
 * in it; only one file of a program should do so.
 */
#ifndef __TINYRT_ARPA_TELNET_H
#define __TINYRT_ARPA_TELNET_H

/* Each command is sent as an IAC byte followed by the command byte. A data byte of 255 is sent as
   IAC IAC, so that it is not taken for a command. */
#define IAC 255
#define DONT 254
#define DO 253
#define WONT 252
#define WILL 251
/* Opens a sub-option, which runs up to IAC SE. */
#define SB 250
#define GA 249
#define EL 248
#define EC 247
#define AYT 246
#define AO 245
#define IP 244
#define BREAK 243
#define DM 242
#define NOP 241
#define SE 240
#define EOR 239
#define ABORT 238
#define SUSP 237
/* Distinct from the EOF of <stdio.h>, which is a negative int and not a telnet byte. */
#define xEOF 236
#define SYNCH 242

#ifdef TELCMDS
/* In ascending code order, since TELCMD indexes by distance from xEOF: 20 names for 236 to 255,
   then a null pointer. */
const char *telcmds[] = {
    "EOF", "SUSP", "ABORT", "EOR", "SE", "NOP", "DMARK", "BRK", "IP", "AO", "AYT",
    "EC", "EL", "GA", "SB", "WILL", "WONT", "DO", "DONT", "IAC", 0,
};
#endif

#define TELCMD_FIRST xEOF
#define TELCMD_LAST IAC
/* The cast turns a negative x into a large value, which fails the upper test. x may be evaluated
   twice. */
#define TELCMD_OK(x) ((unsigned int)(x) <= TELCMD_LAST && (unsigned int)(x) >= TELCMD_FIRST)
/* No range check here, so test with TELCMD_OK first. TELCMD(246) is telcmds[10], "AYT". */
#define TELCMD(x) telcmds[(x) - TELCMD_FIRST]

#define TELOPT_BINARY 0
#define TELOPT_ECHO 1
#define TELOPT_RCP 2
#define TELOPT_SGA 3
#define TELOPT_NAMS 4
#define TELOPT_STATUS 5
#define TELOPT_TM 6
#define TELOPT_RCTE 7
#define TELOPT_NAOL 8
#define TELOPT_NAOP 9
#define TELOPT_NAOCRD 10
#define TELOPT_NAOHTS 11
#define TELOPT_NAOHTD 12
#define TELOPT_NAOFFD 13
#define TELOPT_NAOVTS 14
#define TELOPT_NAOVTD 15
#define TELOPT_NAOLFD 16
#define TELOPT_XASCII 17
#define TELOPT_LOGOUT 18
#define TELOPT_BM 19
#define TELOPT_DET 20
#define TELOPT_SUPDUP 21
#define TELOPT_SUPDUPOUTPUT 22
#define TELOPT_SNDLOC 23
#define TELOPT_TTYPE 24
#define TELOPT_EOR 25
#define TELOPT_TUID 26
#define TELOPT_OUTMRK 27
#define TELOPT_TTYLOC 28
#define TELOPT_3270REGIME 29
#define TELOPT_X3PAD 30
#define TELOPT_NAWS 31
#define TELOPT_TSPEED 32
#define TELOPT_LFLOW 33
#define TELOPT_LINEMODE 34
#define TELOPT_XDISPLOC 35
#define TELOPT_OLD_ENVIRON 36
#define TELOPT_AUTHENTICATION 37
#define TELOPT_ENCRYPT 38
#define TELOPT_NEW_ENVIRON 39
/* Lies outside the name table, so TELOPT_OK rejects it. */
#define TELOPT_EXOPL 255

/* Options 0 to 39 make 40 names. A new last option must change this, TELOPT_LAST and the table
   together. */
#define NTELOPTS (1 + TELOPT_NEW_ENVIRON)
#ifdef TELOPTS
const char *telopts[NTELOPTS + 1] = {
    "BINARY", "ECHO", "RCP", "SUPPRESS GO AHEAD", "NAME", "STATUS", "TIMING MARK", "RCTE",
    "NAOL", "NAOP", "NAOCRD", "NAOHTS", "NAOHTD", "NAOFFD", "NAOVTS", "NAOVTD", "NAOLFD",
    "EXTEND ASCII", "LOGOUT", "BYTE MACRO", "DATA ENTRY TERMINAL", "SUPDUP", "SUPDUP OUTPUT",
    "SEND LOCATION", "TERMINAL TYPE", "END OF RECORD", "TACACS UID", "OUTPUT MARKING",
    "TTYLOC", "3270 REGIME", "X.3 PAD", "NAWS", "TSPEED", "LFLOW", "LINEMODE", "XDISPLOC",
    "OLD-ENVIRON", "AUTHENTICATION", "ENCRYPT", "NEW-ENVIRON", 0,
};
#endif
#define TELOPT_FIRST TELOPT_BINARY
#define TELOPT_LAST TELOPT_NEW_ENVIRON
/* Needs no lower test: the first option is 0, and a negative x becomes large when cast. */
#define TELOPT_OK(x) ((unsigned int)(x) <= TELOPT_LAST)
#define TELOPT(x) telopts[(x) - TELOPT_FIRST]

/* Sub-option qualifiers. */
#define TELQUAL_IS 0
#define TELQUAL_SEND 1
/* INFO and REPLY share the value 2; the option being negotiated decides which is meant. */
#define TELQUAL_INFO 2
#define TELQUAL_REPLY 2
#define TELQUAL_NAME 3

#define LFLOW_OFF 0
#define LFLOW_ON 1
#define LFLOW_RESTART_ANY 2
#define LFLOW_RESTART_XON 3

#define LM_MODE 1
#define LM_FORWARDMASK 2
#define LM_SLC 3
#define MODE_EDIT 0x01
#define MODE_TRAPSIG 0x02
#define MODE_ACK 0x04
#define MODE_SOFT_TAB 0x08
#define MODE_LIT_ECHO 0x10
#define MODE_MASK 0x1f
/* This flag and those below lie above MODE_MASK and do not fit in the single mode byte of an
   LM_MODE message. */
#define MODE_FLOW 0x0100
#define MODE_ECHO 0x0200
#define MODE_INBIN 0x0400
#define MODE_OUTBIN 0x0800
#define MODE_FORCE 0x1000

#define SLC_SYNCH 1
#define SLC_BRK 2
#define SLC_IP 3
#define SLC_AO 4
#define SLC_AYT 5
#define SLC_EOR 6
#define SLC_ABORT 7
#define SLC_EOF 8
#define SLC_SUSP 9
#define SLC_EC 10
#define SLC_EL 11
#define SLC_EW 12
#define SLC_RP 13
#define SLC_LNEXT 14
#define SLC_XON 15
#define SLC_XOFF 16
#define SLC_FORW1 17
#define SLC_FORW2 18
/* The highest SLC code. Codes start at 1, so an array indexed by code needs NSLC + 1 entries. */
#define NSLC 18
#define SLC_NOSUPPORT 0
#define SLC_CANTCHANGE 1
#define SLC_VARIABLE 2
#define SLC_DEFAULT 3
/* Separates the support level from the flag bits: 0x82 & 0x03 is 2, SLC_VARIABLE, with SLC_ACK
   set. */
#define SLC_LEVELBITS 0x03
/* Byte positions within each three-byte group of an LM_SLC list. */
#define SLC_FUNC 0
#define SLC_FLAGS 1
#define SLC_VALUE 2
#define SLC_ACK 0x80
#define SLC_FLUSHIN 0x40
#define SLC_FLUSHOUT 0x20

/* The old and new environment options give VAR and VALUE opposite numbers, so the two sets cannot
   be interchanged. */
#define OLD_ENV_VAR 1
#define OLD_ENV_VALUE 0
#define NEW_ENV_VAR 0
#define NEW_ENV_VALUE 1
#define ENV_ESC 2
#define ENV_USERVAR 3

#endif
