/*
 * DNS messages (RFC 1035, RFC 3596): sizes, the header, classes, types,
 * operation and response codes, and the helpers that read and write the
 * numbers of a message in network order.
 */
#ifndef __TINYRT_ARPA_NAMESER_H
#define __TINYRT_ARPA_NAMESER_H

#define __TINYRT_NEED_uintN_t
#include <tinyrt/types.h>

#define NS_PACKETSZ 512
#define NS_MAXDNAME 1025
#define NS_MAXMSG 65535
#define NS_MAXCDNAME 255
#define NS_MAXLABEL 63
/* The fixed parts in bytes: a header is six 16-bit words (12), a question ends in type and class
   (2 + 2), and a record has type, class, a 32-bit time to live and a 16-bit data length (2 + 2 + 4
   + 2 = 10). The names and the record data around them vary in length and are not counted. */
#define NS_HFIXEDSZ 12
#define NS_QFIXEDSZ 4
#define NS_RRFIXEDSZ 10
#define NS_INT32SZ 4
#define NS_INT16SZ 2
#define NS_INT8SZ 1
#define NS_INADDRSZ 4
#define NS_IN6ADDRSZ 16
/* The two top bits of a length byte. A label's length is at most 63 (0x3f), so it never sets them;
   both set mean a compression pointer, whose other 14 bits are an offset from the start of the
   message. */
#define NS_CMPRSFLGS 0xc0
#define NS_DEFAULTPORT 53

#define PACKETSZ NS_PACKETSZ
#define MAXDNAME NS_MAXDNAME
#define MAXCDNAME NS_MAXCDNAME
#define MAXLABEL NS_MAXLABEL
#define HFIXEDSZ NS_HFIXEDSZ
#define QFIXEDSZ NS_QFIXEDSZ
#define RRFIXEDSZ NS_RRFIXEDSZ
#define INT32SZ NS_INT32SZ
#define INT16SZ NS_INT16SZ
#define INT8SZ NS_INT8SZ
#define INADDRSZ NS_INADDRSZ
#define IN6ADDRSZ NS_IN6ADDRSZ
#define INDIR_MASK NS_CMPRSFLGS
#define NAMESERVER_PORT NS_DEFAULTPORT

/* Values as they stand in a message's 16-bit class field, except ns_c_invalid, which serves as a
   "no class" mark. */
typedef enum __ns_class {
    ns_c_invalid = 0,
    ns_c_in = 1,
    ns_c_chaos = 3,
    ns_c_hs = 4,
    ns_c_none = 254,
    ns_c_any = 255
} ns_class;

/* Type numbers fill 16 bits in a message. ns_t_caa (257) does not fit in one byte: kept in an
   unsigned char it would become 1, which is ns_t_a. */
typedef enum __ns_type {
    ns_t_invalid = 0,
    ns_t_a = 1,
    ns_t_ns = 2,
    ns_t_cname = 5,
    ns_t_soa = 6,
    ns_t_ptr = 12,
    ns_t_hinfo = 13,
    ns_t_mx = 15,
    ns_t_txt = 16,
    ns_t_aaaa = 28,
    ns_t_srv = 33,
    ns_t_naptr = 35,
    ns_t_opt = 41,
    ns_t_ds = 43,
    ns_t_rrsig = 46,
    ns_t_dnskey = 48,
    ns_t_tlsa = 52,
    ns_t_svcb = 64,
    ns_t_https = 65,
    ns_t_axfr = 252,
    ns_t_any = 255,
    ns_t_caa = 257
} ns_type;

/* These go into the 4-bit opcode field of HEADER, so a value must stay below 16. The numbers are
   the protocol's and skip 3. */
typedef enum __ns_opcode { ns_o_query = 0, ns_o_iquery = 1, ns_o_status = 2, ns_o_notify = 4, ns_o_update = 5 } ns_opcode;

/* Only codes that fit the header's 4-bit rcode field are listed. */
typedef enum __ns_rcode {
    ns_r_noerror = 0,
    ns_r_formerr = 1,
    ns_r_servfail = 2,
    ns_r_nxdomain = 3,
    ns_r_notimpl = 4,
    ns_r_refused = 5
} ns_rcode;

/* The short names expand to enumerators, not numbers, so they work in expressions and case labels
   but not in #if: there an enumerator's name counts as 0, and "#if T_A == 1" is false. */
#define C_IN ns_c_in
#define C_CHAOS ns_c_chaos
#define C_HS ns_c_hs
#define C_NONE ns_c_none
#define C_ANY ns_c_any
#define T_A ns_t_a
#define T_NS ns_t_ns
#define T_CNAME ns_t_cname
#define T_SOA ns_t_soa
#define T_PTR ns_t_ptr
#define T_HINFO ns_t_hinfo
#define T_MX ns_t_mx
#define T_TXT ns_t_txt
#define T_AAAA ns_t_aaaa
#define T_SRV ns_t_srv
#define T_NAPTR ns_t_naptr
#define T_OPT ns_t_opt
#define T_AXFR ns_t_axfr
#define T_ANY ns_t_any
#define QUERY ns_o_query
#define IQUERY ns_o_iquery
#define STATUS ns_o_status
#define NS_NOTIFY_OP ns_o_notify
#define NS_UPDATE_OP ns_o_update
#define NOERROR ns_r_noerror
#define FORMERR ns_r_formerr
#define SERVFAIL ns_r_servfail
#define NXDOMAIN ns_r_nxdomain
#define NOTIMP ns_r_notimpl
#define REFUSED ns_r_refused

/* The fixed header of a message; the machine is big-endian, so the bit
   fields stand in the order they are sent. */
typedef struct {
    /* The widths add up to 96 bits, the 12 bytes of NS_HFIXEDSZ; a changed width would shift all
       the fields after it. With flag bytes 0x81 0x80, qr, rd and ra are 1 and opcode and rcode are
       0. */
    unsigned id : 16;
    unsigned qr : 1;
    unsigned opcode : 4;
    unsigned aa : 1;
    unsigned tc : 1;
    unsigned rd : 1;
    unsigned ra : 1;
    unsigned unused : 1;
    unsigned ad : 1;
    unsigned cd : 1;
    unsigned rcode : 4;
    /* The counts need no byte swap on this machine. They tell how many entries follow in each
       section, in the order question, answer, authority, additional. */
    unsigned qdcount : 16;
    unsigned ancount : 16;
    unsigned nscount : 16;
    unsigned arcount : 16;
} HEADER;

/* Reads byte by byte, so cp may point to any alignment, and then moves cp past the value. cp must
   be a modifiable pointer to a byte-sized type, since the step is 2 elements, and two readable
   bytes must remain. Bytes 0x01 0x01 give 257. */
#define NS_GET16(s, cp)                                                                     \
    do {                                                                                    \
        const unsigned char *__p = (const unsigned char *)(cp);                            \
        (s) = (uint16_t)(((uint16_t)__p[0] << 8) | (uint16_t)__p[1]);                      \
        (cp) += NS_INT16SZ;                                                                 \
    } while (0)
/* Each byte is widened to uint32_t before its shift; as a plain int, a first byte of 0x80 or more
   shifted by 24 would run into the sign bit. */
#define NS_GET32(l, cp)                                                                     \
    do {                                                                                    \
        const unsigned char *__p = (const unsigned char *)(cp);                            \
        (l) = ((uint32_t)__p[0] << 24) | ((uint32_t)__p[1] << 16) | ((uint32_t)__p[2] << 8) | \
              (uint32_t)__p[3];                                                             \
        (cp) += NS_INT32SZ;                                                                 \
    } while (0)
/* s is evaluated once, into __v, before anything is written, so it may itself read the bytes at
   cp. Only the low 16 bits are stored: 0x12345 writes 0x23 0x45. */
#define NS_PUT16(s, cp)                                                                     \
    do {                                                                                    \
        uint16_t __v = (uint16_t)(s);                                                       \
        unsigned char *__p = (unsigned char *)(cp);                                         \
        __p[0] = (unsigned char)(__v >> 8);                                                 \
        __p[1] = (unsigned char)__v;                                                        \
        (cp) += NS_INT16SZ;                                                                 \
    } while (0)
/* Stores the low 32 bits, highest byte first, and leaves cp 4 bytes further on, ready for the next
   field. */
#define NS_PUT32(l, cp)                                                                     \
    do {                                                                                    \
        uint32_t __v = (uint32_t)(l);                                                       \
        unsigned char *__p = (unsigned char *)(cp);                                         \
        __p[0] = (unsigned char)(__v >> 24);                                                \
        __p[1] = (unsigned char)(__v >> 16);                                                \
        __p[2] = (unsigned char)(__v >> 8);                                                 \
        __p[3] = (unsigned char)__v;                                                        \
        (cp) += NS_INT32SZ;                                                                 \
    } while (0)
#define GETSHORT NS_GET16
#define GETLONG NS_GET32
#define PUTSHORT NS_PUT16
#define PUTLONG NS_PUT32

__TINYRT_BEGIN

static __inline__ unsigned int ns_get16(const unsigned char *p) { return (unsigned int)p[0] << 8 | p[1]; }
/* Unlike NS_GET32, this takes the pointer by value, so the caller's position does not move. */
static __inline__ unsigned long ns_get32(const unsigned char *p)
{
    return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}
/* The value comes first and the pointer second, as in NS_PUT16, but the caller must advance the
   pointer itself. Bits above the low 16 are dropped. */
static __inline__ void ns_put16(unsigned int v, unsigned char *p)
{
    p[0] = (unsigned char)(v >> 8);
    p[1] = (unsigned char)v;
}
static __inline__ void ns_put32(unsigned long v, unsigned char *p)
{
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}

__TINYRT_END

#endif
