#!/usr/bin/python3
"""A mail server on the loopback for the tests of the game's mail client (Debian's python3-aiosmtpd).

    smtp_server.py FOLDER --tls starttls|implicit|none [--cert PEM --key PEM] [--user NAME --password WORD]
                   [--refuse-rcpt ADDRESS] [--silent]

Listens on a free port of 127.0.0.1 and prints "READY <port>" once it does. With a user it requires a login
(inside TLS unless --tls none). Every login tried is one line of FOLDER/logins.jsonl (the name, the
mechanism, whether it was right); every mail taken is FOLDER/mail-N.eml as received, its attachments decoded
into FOLDER/mail-N-<filename>, and FOLDER/mail-N.json (envelope, headers, parts) written last. --silent takes
connections and never answers them.
"""
import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def encrypted(server, session):
    """Upgraded with STARTTLS, or TLS from the first byte."""
    return session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None


def parse():
    p = argparse.ArgumentParser()
    p.add_argument("folder")
    p.add_argument("--tls", choices=("starttls", "implicit", "none"), default="starttls")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--refuse-rcpt", action="append", default=[])
    p.add_argument("--silent", action="store_true")
    return p.parse_args()


class Handler:
    def __init__(self, folder, refused):
        self.folder = folder
        self.refused = set(refused)
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.refused:
            return "550 5.1.1 <%s>: mailbox unavailable" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "mail-%d" % self.count)
        raw = envelope.original_content or envelope.content
        with open(base + ".eml", "wb") as out:
            out.write(raw)
        message = email.message_from_bytes(raw, policy=email.policy.default)
        parts = []
        for part in message.walk():
            if part.is_multipart():
                continue
            entry = {"type": part.get_content_type(), "charset": part.get_content_charset(),
                     "encoding": part.get("Content-Transfer-Encoding"), "filename": part.get_filename(),
                     "disposition": part.get_content_disposition()}
            payload = part.get_payload(decode=True) or b""
            if part.get_filename():
                entry["file"] = base + "-" + os.path.basename(part.get_filename())
                with open(entry["file"], "wb") as out:
                    out.write(payload)
            else:
                entry["text"] = payload.decode(part.get_content_charset() or "utf-8", "replace")
            parts.append(entry)
        summary = {"mailFrom": envelope.mail_from, "rcptTos": envelope.rcpt_tos,
                   "headers": {k: str(v) for k, v in message.items()}, "parts": parts,
                   "encrypted": encrypted(server, session)}
        with open(base + ".json.part", "w") as out:
            json.dump(summary, out)
        os.rename(base + ".json.part", base + ".json")
        return "250 OK: queued"


def authenticator(folder, user, password):
    def check(server, session, envelope, mechanism, auth_data):
        ok = False
        name = None
        if isinstance(auth_data, LoginPassword):
            name = auth_data.login.decode("utf-8", "replace")
            ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        with open(os.path.join(folder, "logins.jsonl"), "a") as out:
            out.write(json.dumps({"mechanism": mechanism, "login": name, "right": ok,
                                  "encrypted": encrypted(server, session)}) + "\n")
        return AuthResult(success=ok, handled=False)
    return check


async def hold(reader, writer):
    await reader.read()  # never answers; the connection ends when the client gives up
    writer.close()


async def main():
    args = parse()
    loop = asyncio.get_running_loop()
    context = None
    if args.tls != "none":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
    if args.silent:
        server = await asyncio.start_server(hold, "127.0.0.1", 0)
    else:
        handler = Handler(args.folder, args.refuse_rcpt)
        options = {"hostname": "mail.test", "decode_data": False}
        if args.tls == "starttls":
            options.update(tls_context=context, require_starttls=True)
        if args.user:
            options.update(authenticator=authenticator(args.folder, args.user, args.password or ""),
                           auth_required=True, auth_require_tls=args.tls == "starttls")
        server = await loop.create_server(lambda: SMTP(handler, **options), "127.0.0.1", 0,
                                          ssl=context if args.tls == "implicit" else None)
    port = server.sockets[0].getsockname()[1]
    print("READY %d" % port, flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
