/*
 * The resolver's own interface: queries of any type sent to the servers
 * of /etc/resolv.conf (read on each call; there is no _res state to set),
 * and the names of DNS messages.  Failures set h_errno (<netdb.h>).
 */
#ifndef __TINYRT_RESOLV_H
#define __TINYRT_RESOLV_H

#define __TINYRT_NEED_size_t
#include <tinyrt/types.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/nameser.h>
#include <netdb.h>

#define MAXNS 3
#define MAXDNSRCH 6
#define MAXRESOLVSORT 10
#define RES_MAXNDOTS 15
#define RES_MAXRETRANS 30
#define RES_MAXRETRY 5
#define RES_DFLRETRY 2
#define RES_TIMEOUT 5

__TINYRT_BEGIN

/* Reads nothing and keeps nothing: each query reads /etc/resolv.conf.
   Returns 0. */
int res_init(void);
/* The reply to one question for exactly dname (res_query) or for the
   names of the search list (res_search), into answer; its length, or -1
   with h_errno set (HOST_NOT_FOUND, NO_DATA, TRY_AGAIN, NO_RECOVERY).
   A reply longer than anslen is cut to it. */
int res_query(const char *dname, int klass, int type, unsigned char *answer, int anslen);
int res_search(const char *dname, int klass, int type, unsigned char *answer, int anslen);
/* A query message of one question (op QUERY only; data and newrr are
   not used): its length, or -1. */
int res_mkquery(int op, const char *dname, int klass, int type, const unsigned char *data, int datalen,
                const unsigned char *newrr, unsigned char *buf, int buflen);
/* The compressed name at comp_dn inside the message [msg, eom) as text
   into exp_dn (length bytes): the bytes it took at comp_dn, or -1. */
int dn_expand(const unsigned char *msg, const unsigned char *eom, const unsigned char *comp_dn, char *exp_dn,
              int length);
/* The bytes the name at comp_dn takes, or -1. */
int dn_skipname(const unsigned char *comp_dn, const unsigned char *eom);
/* The name's wire form, uncompressed (dnptrs and lastdnptr are not
   used): its length, or -1. */
int dn_comp(const char *exp_dn, unsigned char *comp_dn, int length, unsigned char **dnptrs,
            unsigned char **lastdnptr);

__TINYRT_END

#endif
