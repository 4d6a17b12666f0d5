-- The class's meeting place on a PostgreSQL server (15 or later).
--
-- Run once by the database's owner, as a role that may create roles:
--     psql -d huroof -f class-server.sql
-- Running it again changes nothing; the file of a later program brings an
-- older schema up to date in place. Then, for each class and login:
--     SELECT huroof_add_class('Class 1A');
--     CREATE ROLE tablet01 LOGIN PASSWORD '...';
--     SELECT huroof_allow('tablet01', 'Class 1A', 'machine');
--     CREATE ROLE teacher1a LOGIN PASSWORD '...';
--     SELECT huroof_allow('teacher1a', 'Class 1A', 'teacher');
--
-- A machine's login may add children and answers to its own class and read
-- its own class; it changes and deletes nothing. A teacher's login reads its
-- own class. Row-level security keeps each class to itself.

\set ON_ERROR_STOP on
SET client_min_messages = warning;
BEGIN;

-- Two admins running this at once: the second waits for the first.
SELECT pg_advisory_xact_lock(7373420);

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'huroof_machine') THEN
        CREATE ROLE huroof_machine NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'huroof_teacher') THEN
        CREATE ROLE huroof_teacher NOLOGIN;
    END IF;
END
$$;

CREATE TABLE IF NOT EXISTS huroof_schema (
    only_row boolean PRIMARY KEY DEFAULT true CHECK (only_row),
    version integer NOT NULL
);
INSERT INTO huroof_schema (version) VALUES (1) ON CONFLICT (only_row) DO NOTHING;

DO $$
BEGIN
    IF (SELECT version FROM huroof_schema) > 1 THEN
        RAISE EXCEPTION 'this database holds a newer class schema (%) than this file (1)',
            (SELECT version FROM huroof_schema);
    END IF;
END
$$;

CREATE TABLE IF NOT EXISTS huroof_classes (
    id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    name text NOT NULL UNIQUE CHECK (name <> '')
);

-- Who may do what in which class: a login is a machine or a teacher of
-- one class.
CREATE TABLE IF NOT EXISTS huroof_members (
    login name PRIMARY KEY,
    class_id uuid NOT NULL REFERENCES huroof_classes (id),
    kind text NOT NULL CHECK (kind IN ('machine', 'teacher'))
);

CREATE TABLE IF NOT EXISTS huroof_children (
    id uuid PRIMARY KEY,
    class_id uuid NOT NULL REFERENCES huroof_classes (id),
    name text NOT NULL CHECK (name <> ''),
    -- one of the words' pictures, so that a child who cannot read finds
    -- their own; empty when none was chosen
    picture text NOT NULL DEFAULT '',
    added timestamptz NOT NULL DEFAULT now(),
    UNIQUE (class_id, name)
);

CREATE TABLE IF NOT EXISTS huroof_machines (
    id uuid PRIMARY KEY,
    class_id uuid NOT NULL REFERENCES huroof_classes (id),
    login name NOT NULL DEFAULT session_user,
    name text NOT NULL DEFAULT '',
    joined timestamptz NOT NULL DEFAULT now()
);

-- The answers, as the machines' histories keep them. `time` is the
-- machine's clock; `arrived` the server's, set here. `tx` orders arrivals
-- for the machines that fetch them (see the program's fetch).
CREATE TABLE IF NOT EXISTS huroof_answers (
    id uuid PRIMARY KEY,
    class_id uuid NOT NULL REFERENCES huroof_classes (id),
    child_id uuid NOT NULL REFERENCES huroof_children (id),
    machine_id uuid NOT NULL REFERENCES huroof_machines (id),
    time timestamptz NOT NULL,
    asked smallint NOT NULL CHECK (asked BETWEEN 1 AND 28),
    clicked smallint NOT NULL CHECK (clicked BETWEEN 1 AND 28),
    "right" boolean NOT NULL,
    wrong_tries integer NOT NULL CHECK (wrong_tries >= 0),
    seconds double precision NOT NULL,
    board_order text NOT NULL,
    mode text NOT NULL,
    vowel text NOT NULL DEFAULT '',
    word text NOT NULL DEFAULT '',
    in_play bigint NOT NULL DEFAULT 0,
    -- its place in the machine's own history: the order it was kept in
    seq bigint NOT NULL DEFAULT 0,
    arrived timestamptz NOT NULL DEFAULT now(),
    tx xid8 NOT NULL DEFAULT pg_current_xact_id()
);
CREATE INDEX IF NOT EXISTS huroof_answers_by_class_and_tx ON huroof_answers (class_id, tx);
CREATE INDEX IF NOT EXISTS huroof_answers_by_child_and_time ON huroof_answers (child_id, time);

-- The letters each child knows, as practice calls a letter known, worked
-- out by a machine from every answer of the child it had (a letter known
-- is recalled after a day away twice, with no miss since): bit k for
-- letter k + 1, as of the last of those answers. The newest says.
CREATE TABLE IF NOT EXISTS huroof_known (
    child_id uuid NOT NULL REFERENCES huroof_children (id),
    class_id uuid NOT NULL REFERENCES huroof_classes (id),
    machine_id uuid NOT NULL REFERENCES huroof_machines (id),
    as_of timestamptz NOT NULL,
    letters integer NOT NULL,
    PRIMARY KEY (child_id, as_of, machine_id)
);

-- The class of the login connected, NULL for a login of no class.
CREATE OR REPLACE FUNCTION huroof_class() RETURNS uuid
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp
    AS $$ SELECT class_id FROM huroof_members WHERE login = session_user $$;

-- What the login connected is: its class's name and its kind, no row for
-- a login of no class.
CREATE OR REPLACE FUNCTION huroof_whoami(OUT class_name text, OUT kind text)
    RETURNS SETOF record
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp
    AS $$ SELECT c.name, m.kind FROM huroof_members m JOIN huroof_classes c ON c.id = m.class_id
          WHERE m.login = session_user $$;

-- The class view: a row for each child of the login's class, its answers
-- read through their indexes, never fetched.
CREATE OR REPLACE FUNCTION huroof_class_report(report_time timestamptz DEFAULT now())
    RETURNS TABLE (child text, known integer, last_played timestamptz, questions_7d bigint, machines bigint)
    LANGUAGE sql STABLE SET search_path = public, pg_temp
    AS $$
SELECT c.name,
       COALESCE((SELECT bit_count(k.letters::bit(32))::integer FROM huroof_known k
                 WHERE k.child_id = c.id ORDER BY k.as_of DESC, k.machine_id LIMIT 1), 0),
       a.last_played,
       COALESCE(a.questions, 0),
       COALESCE(a.machines, 0)
FROM huroof_children c
LEFT JOIN LATERAL (
    SELECT max(x.time) AS last_played,
           count(*) FILTER (WHERE x.wrong_tries = 0 AND x.time >= report_time - interval '7 days') AS questions,
           count(DISTINCT x.machine_id) AS machines
    FROM huroof_answers x WHERE x.child_id = c.id) a ON true
WHERE c.class_id = (SELECT huroof_class())
ORDER BY c.name
$$;

CREATE OR REPLACE FUNCTION huroof_add_class(class_name text) RETURNS uuid
    LANGUAGE plpgsql SET search_path = public, pg_temp
    AS $$
DECLARE
    made uuid;
BEGIN
    INSERT INTO huroof_classes (name) VALUES (class_name)
        ON CONFLICT (name) DO NOTHING RETURNING id INTO made;
    IF made IS NULL THEN
        SELECT id INTO made FROM huroof_classes WHERE name = class_name;
    END IF;
    RETURN made;
END
$$;

CREATE OR REPLACE FUNCTION huroof_allow(login name, class_name text, kind text) RETURNS void
    LANGUAGE plpgsql SET search_path = public, pg_temp
    AS $$
DECLARE
    class uuid;
BEGIN
    IF kind NOT IN ('machine', 'teacher') THEN
        RAISE EXCEPTION 'kind must be machine or teacher, not %', kind;
    END IF;
    SELECT id INTO class FROM huroof_classes WHERE name = class_name;
    IF class IS NULL THEN
        RAISE EXCEPTION 'no class named %', class_name;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = login) THEN
        RAISE EXCEPTION 'no login named % (make it first: CREATE ROLE ... LOGIN PASSWORD ...)', login;
    END IF;
    INSERT INTO huroof_members (login, class_id, kind) VALUES (login, class, kind)
        ON CONFLICT ON CONSTRAINT huroof_members_pkey
        DO UPDATE SET class_id = EXCLUDED.class_id, kind = EXCLUDED.kind;
    IF pg_has_role(login, 'huroof_machine', 'MEMBER') AND kind <> 'machine' THEN
        EXECUTE format('REVOKE huroof_machine FROM %I', login);
    END IF;
    IF pg_has_role(login, 'huroof_teacher', 'MEMBER') AND kind <> 'teacher' THEN
        EXECUTE format('REVOKE huroof_teacher FROM %I', login);
    END IF;
    EXECUTE format('GRANT %I TO %I', 'huroof_' || kind, login);
END
$$;

REVOKE ALL ON FUNCTION huroof_add_class(text) FROM PUBLIC;
REVOKE ALL ON FUNCTION huroof_allow(name, text, text) FROM PUBLIC;
REVOKE ALL ON huroof_schema, huroof_classes, huroof_members, huroof_children, huroof_machines, huroof_answers,
    huroof_known FROM huroof_machine, huroof_teacher;

GRANT SELECT ON huroof_schema TO huroof_machine, huroof_teacher;
GRANT SELECT ON huroof_children, huroof_machines, huroof_answers, huroof_known TO huroof_machine, huroof_teacher;
GRANT INSERT (child_id, class_id, machine_id, as_of, letters) ON huroof_known TO huroof_machine;
GRANT INSERT (id, class_id, name, picture) ON huroof_children TO huroof_machine;
GRANT INSERT (id, class_id, name) ON huroof_machines TO huroof_machine;
GRANT INSERT (id, class_id, child_id, machine_id, time, asked, clicked, "right", wrong_tries, seconds, board_order,
              mode, vowel, word, in_play, seq)
    ON huroof_answers TO huroof_machine;

ALTER TABLE huroof_children ENABLE ROW LEVEL SECURITY;
ALTER TABLE huroof_machines ENABLE ROW LEVEL SECURITY;
ALTER TABLE huroof_answers ENABLE ROW LEVEL SECURITY;
ALTER TABLE huroof_known ENABLE ROW LEVEL SECURITY;

-- Each policy asks for the login's class once per statement (a sub-select
-- is worked out once), not once per row.
DROP POLICY IF EXISTS own_class ON huroof_children;
CREATE POLICY own_class ON huroof_children USING (class_id = (SELECT huroof_class())) WITH CHECK (class_id = (SELECT huroof_class()));
DROP POLICY IF EXISTS own_class ON huroof_machines;
CREATE POLICY own_class ON huroof_machines USING (class_id = (SELECT huroof_class()))
    WITH CHECK (class_id = (SELECT huroof_class()) AND login = session_user);
DROP POLICY IF EXISTS own_class ON huroof_answers;
-- An answer's child is of its class, and its machine is the login's own.
CREATE POLICY own_class ON huroof_answers USING (class_id = (SELECT huroof_class()))
    WITH CHECK (class_id = (SELECT huroof_class())
                AND EXISTS (SELECT FROM huroof_children c WHERE c.id = child_id AND c.class_id = (SELECT huroof_class()))
                AND EXISTS (SELECT FROM huroof_machines m WHERE m.id = machine_id AND m.login = session_user));

DROP POLICY IF EXISTS own_class ON huroof_known;
CREATE POLICY own_class ON huroof_known USING (class_id = (SELECT huroof_class()))
    WITH CHECK (class_id = (SELECT huroof_class())
                AND EXISTS (SELECT FROM huroof_children c WHERE c.id = child_id AND c.class_id = (SELECT huroof_class()))
                AND EXISTS (SELECT FROM huroof_machines m WHERE m.id = machine_id AND m.login = session_user));

COMMIT;
