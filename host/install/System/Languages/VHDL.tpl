object TPersHolder
  P = <
    item
      Name = 'entity'
      Description = 'entity declaration'
      Code.Strings = (
        'entity |name is'
        '  port ('
        '    clk   : in  std_logic;'
        '    reset : in  std_logic;'
        '    d     : in  std_logic_vector(7 downto 0);'
        '    q     : out std_logic_vector(7 downto 0)'
        '  );'
        'end entity name;')
    end
    item
      Name = 'architecture'
      Description = 'architecture body'
      Code.Strings = (
        'architecture rtl of name is'
        'begin'
        '  |'
        'end architecture rtl;')
    end
    item
      Name = 'process'
      Description = 'clocked process with reset'
      Code.Strings = (
        'process (clk, reset)'
        'begin'
        '  if reset = '#39'1'#39' then'
        '    |'
        '  elsif rising_edge(clk) then'
        ''
        '  end if;'
        'end process;')
    end
    item
      Name = 'processc'
      Description = 'combinational process'
      Code.Strings = (
        'process (all)'
        'begin'
        '  |'
        'end process;')
    end
    item
      Name = 'case'
      Description = 'case statement'
      Code.Strings = (
        'case | is'
        '  when "00" =>'
        ''
        '  when others =>'
        ''
        'end case;')
    end
    item
      Name = 'if'
      Description = 'if statement'
      Code.Strings = (
        'if | then'
        ''
        'end if;')
    end
    item
      Name = 'ifelse'
      Description = 'if-else statement'
      Code.Strings = (
        'if | then'
        ''
        'else'
        ''
        'end if;')
    end
    item
      Name = 'for'
      Description = 'for loop'
      Code.Strings = (
        'for i in 0 to 7 loop'
        '  |'
        'end loop;')
    end
    item
      Name = 'component'
      Description = 'component declaration'
      Code.Strings = (
        'component |name is'
        '  port ('
        '    a : in  std_logic;'
        '    y : out std_logic'
        '  );'
        'end component;')
    end
    item
      Name = 'instance'
      Description = 'component instance'
      Code.Strings = (
        'u1 : entity work.|name'
        '  port map ('
        '    a => a,'
        '    y => y'
        '  );')
    end
    item
      Name = 'library'
      Description = 'library and use clauses'
      Code.Strings = (
        'library ieee;'
        'use ieee.std_logic_1164.all;'
        'use ieee.numeric_std.all;')
    end>
end
